#pragma once

#include <span>
#include <string_view>

#include "platform/guid.h"

namespace keswin::session {

/// Everything in which the personalities built on the session framework differ (the 3270 and the
/// 5250 module): one record, handed to the framework's classes by the module. No other switch.
struct Personality {
    Guid clsid;
    std::string_view name;         ///< module name and the file-new name ("Brantix")
    std::string_view object_path;  ///< inventory path ("Personality\\Brantix")
    std::string_view description;
    int module_number = 0;
    std::string_view resource_key;  ///< key of every localised load ("Personality\\Brantix")
    unsigned title_string_id = 0;
    unsigned template_id = 0;          ///< document template, menu and accelerators (1499)
    std::string_view document_string;  ///< "\nIBM 3270 session\nBrantix\nSessions (*.vlw)\n.vlw\n..."
    std::span<const std::string_view> comm_methods;  ///< methods that the New Session dialog offers
    int keyboard_type = 0;                           ///< handed to the keyboard components (3270: 3, 5250: 4)
    int terminal_family = 0;                         ///< handed to the method's Initialize (3270: 6)
    std::string_view help_file;                      ///< the module's help page ("327enu")
};

}  // namespace keswin::session
