#pragma once

#include <QColorDialog>
#include <cstdint>
#include <string_view>

#include "utility/languages.h"
#include "utility/ui/help.h"

namespace keswin {

/// The suite's colour dialog, captioned with a string of a resource key in a language. Colours go
/// in and out as settings store them: 0x00BBGGRR.
class CLocColorDialog : public QColorDialog {
    Q_OBJECT
public:
    CLocColorDialog(std::uint32_t initial, std::string_view resource_key, LanguageId language,
                    unsigned caption_id = 0, QWidget* parent = nullptr);
    std::uint32_t GetColor() const;
    void SetColorDialogHelp(unsigned help_file_id, unsigned help_id);

    static QColor FromColorRef(std::uint32_t color);
    static std::uint32_t ToColorRef(const QColor& color);

private:
    HelpTable help_;
};

}  // namespace keswin
