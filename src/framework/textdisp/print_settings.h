#pragma once

#include <string>

namespace keswin {

struct IConfigReadWrite;

/// One printer font setting of a session: the screen face sized to fill the page, or a font the
/// user picked.
struct CPrintFontInfo {
    int use_default_font = 1;
    std::string style_name;
    std::string face_name;
    int point_size = 0;
    /// The rest of the font as the font dialog described it and the session file stores it.
    int height = 0, weight = 0;
    int italic = 0, char_set = 0, out_precision = 0, clip_precision = 0, quality = 0, pitch_and_family = 0;
    friend bool operator==(const CPrintFontInfo&, const CPrintFontInfo&) = default;
};

/// The printer settings of a session (sections "Printer80" and "Printer132"): the font of the
/// normal and of the alternate screen size, and whether a form feed ends a print job. Kept by the
/// terminal host object; the screen printer prints with them and the Printer page edits them.
struct CTextDispPrintSettings {
    CPrintFontInfo normal_font, alternate_font;
    int form_feed = 0;

    /// Reads or writes both fonts and the form feed by the configuration's mode.
    int ReadWriteConfig(IConfigReadWrite* config);
    friend bool operator==(const CTextDispPrintSettings&, const CTextDispPrintSettings&) = default;
};

}  // namespace keswin
