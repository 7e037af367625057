#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/emulator/ui/prop_base.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace keswin {

class CAttributeListBox;
class CColorCellGrid;
class CColorSchemeStore;

/// The Colors page: a foreground and background colour for each element of the session's colour
/// block, picked from a palette or four custom colours, and the named colour schemes that every
/// session of the user shares. It edits a working copy of the block; schemes are written to their
/// file at once, the session's colours change only through the sheet's OK.
class CPropColors final : public CPropBase {
    Q_OBJECT
public:
    explicit CPropColors(const EmulationSheetPersonality& personality);
    ~CPropColors() override;

    /// 0: the session's block to the page, 1: the page to the session's block.
    void ExchangeSettings(CTextDispColors& colors, int direction);

    /// Picks a scheme by name as the user does in the list: it is loaded into the page.
    void PickScheme(const QString& name);
    /// "Save", "Save As...", "Delete" and "Set to Default Terminal Colors".
    void OnSave();
    void OnSaveAs();
    void OnDelete();
    void OnDefaultColors();
    /// A colour chosen in one of the four grids for the selected attribute.
    void SetAttributeColor(CColorCellGrid* grid, ColorRef color);
    void OnMultipleBackgrounds();

    /// What "Save As..." asks; the default runs the Save Color Scheme dialog. Empty: cancelled.
    std::function<std::optional<QString>()> ask_scheme_name;
    /// What "Set Custom..." asks; the default runs the colour dialog.
    std::function<std::optional<ColorRef>(ColorRef initial)> choose_color;

    const CTextDispColors& Working() const { return working_; }
    const QString& CurrentScheme() const { return scheme_name_; }
    CColorSchemeStore& Store() { return *store_; }
    QComboBox* SchemeBox() const { return schemes_; }
    CAttributeListBox* Attributes() const { return attributes_; }
    CColorCellGrid* Grid(int which) const {
        return grids_[which];
    }  ///< 0 fg palette, 1 fg custom, 2 bg palette, 3 bg custom
    QCheckBox* BlinkBox() const { return blink_box_; }
    QCheckBox* MultipleBackgroundsBox() const { return multiple_box_; }

protected:
    bool UpdateData(bool save) override;
    bool OnInitDialog() override;

private:
    void FillSchemes();
    void LoadScheme(const QString& name);
    void ShowAttributeColors();
    void ChooseCustom(bool background);
    void RepaintList();
    int CurrentAttribute() const;

    CTextDispColors working_;
    QString scheme_name_;
    bool touched_ = false;
    ColorRef current_foreground_ = 0, current_background_ = 0;
    std::unique_ptr<CColorSchemeStore> store_;

    QComboBox* schemes_;
    QPushButton* save_;
    QPushButton* save_as_;
    QPushButton* delete_;
    CAttributeListBox* attributes_;
    CColorCellGrid* grids_[4];
    QPushButton* custom_foreground_;
    QPushButton* custom_background_;
    QCheckBox* blink_box_;
    QCheckBox* multiple_box_;
    QPushButton* defaults_;
};

}  // namespace keswin
