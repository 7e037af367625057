#pragma once

#include "framework/emulator/ui/prop_base.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace keswin {

/// The Printer page: the printer font of the normal and of the alternate screen size (the
/// default face sized to the page, or a font the user sets) and the form feed at the end of a
/// print job.
class CPropPrinter final : public CPropBase {
    Q_OBJECT
public:
    explicit CPropPrinter(const EmulationSheetPersonality& personality);

    void ExchangeSettings(CTextDispPrintSettings& settings, int direction);
    /// The size text of a stored point size: the number for 1-80, else empty.
    static QString SizeText(int point_size);

    /// What "Set Font..." asks; the default runs the font dialog. Answers false on Cancel.
    std::function<bool(CPrintFontInfo& font)> choose_font;

    QCheckBox* NormalDefaultBox() const { return fonts_[0].use_default_box; }
    QPushButton* NormalSetButton() const { return fonts_[0].set_font; }
    QLabel* NormalSizeLabel() const { return fonts_[0].size; }
    QCheckBox* FormFeedBox() const { return form_feed_box_; }

protected:
    bool UpdateData(bool save) override;

private:
    struct FontControls {
        QCheckBox* use_default_box;
        QPushButton* set_font;
        QLabel* face;
        QLabel* size;
        QLabel* style;
        QList<QWidget*> details;
    };
    void BuildFont(int mode, QWidget* group, unsigned use_default, unsigned set_font);
    void EnableFont(int mode);
    bool RunFontDialog(CPrintFontInfo& font);
    void ChooseFont(int mode);

    CPrintFontInfo fonts_info_[2];
    QString size_text_[2];
    int form_feed_ = 0;
    FontControls fonts_[2]{};
    QCheckBox* form_feed_box_;
};

}  // namespace keswin
