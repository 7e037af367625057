#pragma once

#include "framework/textdisp/text_disp_colors.h"

namespace keswin::tn5250 {

/// Indexes of the 5250 colour block: the seven base colours from the display attributes, then the
/// pairs that the painter picks itself, then the seven extended colours.
namespace colour {
inline constexpr int kBlue = 0, kRed = 1, kPink = 2, kGreen = 3, kTurquoise = 4, kYellow = 5, kWhite = 6;
inline constexpr int kSelection = 7, kHistory = 8, kOperatorInformation = 9, kInternetLink = 10,
                     kEmailLink = 11, kFirstExtended = 12, kLastExtended = 18;
}  // namespace colour

/// The colour block of a 5250 session: 19 pairs, the seven base colours on black first, the
/// operator information area, the links and the darker extended colours. The display buffer paints
/// with it, the Colors page lists its elements, and the session file and the scheme store keep it.
const ColourPersonality& Colours5250();

/// The colour settings file of the 5250 schemes, in the Windows folder.
inline constexpr std::string_view kColourSchemeFile = "vl5250cl.ini";

}  // namespace keswin::tn5250
