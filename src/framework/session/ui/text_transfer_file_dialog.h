#pragma once

#include <functional>
#include <vector>

#include "utility/ui/loc_file_dialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace keswin::session {

/// The Capture and Paste from File dialogs: the common file dialog with the choices of a capture
/// or paste below it (copy the screen first, convert international characters, with the
/// conversion that applies and buttons to change it). Opened by the capture controller.
class CTextTransferFileDialog : public CLocFileDialog {
public:
    enum class Kind { Capture, Paste };
    /// What the dialog asks of its session: the name of the PC character set ("XlateGetType") and
    /// the Session Options dialog on a page (0 Capture, 1 Character Conversion).
    struct Site {
        std::function<QString()> character_set;
        std::function<void(QWidget* parent, int page)> session_options;
    };

    CTextTransferFileDialog(Kind kind, std::uint16_t language, Site site, QWidget* parent);

    bool IncludeScreen() const { return include_screen_; }
    bool Convert() const { return convert_; }
    void SetConvert(bool on);
    /// Without a conversion the convert choice and its controls are disabled.
    void SetConversionAvailable(bool available);
    /// The index (from 1) of the chosen filter.
    int FilterIndex() const;
    std::vector<std::filesystem::path> SelectedPaths() const;

    /// The text of the conversion description for a choice.
    static QString ConversionText(Kind kind, bool convert, const QString& character_set,
                                  std::uint16_t language);

private:
    void UpdateDescription();
    void OpenOptions(int page, QPushButton* button);

    Kind kind_;
    std::uint16_t language_;
    Site site_;
    bool include_screen_ = false;
    bool convert_ = false;
    QCheckBox* screen_check_ = nullptr;
    QCheckBox* convert_check_ = nullptr;
    QLabel* description_ = nullptr;
    QPushButton* modify_ = nullptr;
    QPushButton* properties_ = nullptr;
};

}  // namespace keswin::session
