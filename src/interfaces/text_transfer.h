#pragma once

#include <cstdint>
#include <string>

namespace keswin {

/// The capture and paste settings of a session: the record that "CommGetTextxrConfig" fills and
/// "CommSetTextxrConfig" stores (its address is the event's argument), that the capture and paste
/// commands hand to the text-transfer engine and that the Session Options pages show. Texts are
/// code page 1252 bytes.
struct TextTransferSettings {
    std::string paste_file_list;                   ///< the selected paths, each followed by '|'
    bool include_screen = false;                   ///< copy the screen to the start of the capture
    std::string default_capture_name = "Capture";  ///< the capture file offered first
    std::string capture_path;                      ///< the capture file chosen
    bool capture_chosen = false;
    int file_handling = 2;        ///< existing file: 0 overwrite, 1 append, 2 ask
    std::string initial_text;     ///< the screen text a capture starts with
    bool translate = false;       ///< convert international characters
    int capture_type = 0;         ///< 0 text only, 1 all incoming data
    int capture_end_of_line = 0;  ///< index in the capture page's list
    int paste_end_of_line = 0;    ///< index in the paste page's list
    std::string blank_line_text;  ///< what a blank line of a paste becomes
};

}  // namespace keswin
