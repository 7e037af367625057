#pragma once

#include "framework/session/personality.h"
#include "framework/textdisp/text_disp_personality.h"

namespace keswin::tn3270 {

/// The methods that the New Session dialog offers for a 3270 session.
inline constexpr std::string_view kBrantixMethods[] = {"Telnet", "MSSNA", "NWSNA"};

/// The 3270 personality's record: identity and registration ("Personality\\Brantix"), document
/// template 1499, the methods, keyboard type 3 and terminal family 6.
inline constexpr session::Personality kBrantix{
    MakeGuid("{DAF6C470-6641-11CF-BF18-0000C023620B}"),
    "Brantix",
    "Personality\\Brantix",
    "IBM 3270 emulator module",
    1,
    "Personality\\Brantix",
    1500,
    1499,
    "\nIBM 3270 session\nBrantix\nSessions (*.vlw)\n.vlw\nBrantix.Document\nIBM 3270 session",
    kBrantixMethods,
    3,
    6,
    "327enu",
};

/// The 3270 personality as the session framework sees it: identity, registration, document
/// template, communication methods, keyboard type and terminal family.
const session::Personality& BrantixPersonality();

/// The 3270 personality as the text display sees it: resource key, colour block, keyboard type,
/// default keyboard map, terminal models and the engine factory.
const TextDispPersonality& Brantix3270Display();

}  // namespace keswin::tn3270
