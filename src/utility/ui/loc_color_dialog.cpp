#include "utility/ui/loc_color_dialog.h"

#include "utility/ui/loc_text.h"

namespace keswin {

CLocColorDialog::CLocColorDialog(std::uint32_t initial, std::string_view resource_key, LanguageId language,
                                 unsigned caption_id, QWidget* parent)
    : QColorDialog(FromColorRef(initial), parent), help_(std::string(resource_key), language) {
    setOption(QColorDialog::DontUseNativeDialog);
    if (caption_id != 0) setWindowTitle(LocText(caption_id, resource_key, language));
    HelpTable::InstallHelpKey(this, [this] { help_.Show(nullptr); });
}

std::uint32_t CLocColorDialog::GetColor() const {
    return ToColorRef(currentColor());
}

void CLocColorDialog::SetColorDialogHelp(unsigned help_file_id, unsigned help_id) {
    help_.SetOwnHelpId(help_id);
    help_.Set(help_file_id, {});
}

QColor CLocColorDialog::FromColorRef(std::uint32_t color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

std::uint32_t CLocColorDialog::ToColorRef(const QColor& color) {
    return static_cast<std::uint32_t>(color.red()) | (static_cast<std::uint32_t>(color.green()) << 8) |
           (static_cast<std::uint32_t>(color.blue()) << 16);
}

}  // namespace keswin
