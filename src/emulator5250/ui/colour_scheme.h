#pragma once

#include <string_view>
#include <vector>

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

/// The pairs of a named scheme from its two lists of the colour settings file ("RGBBackgrounds" and
/// "RGBForegrounds"): each list is split at "," and line feeds into decimal colours for elements
/// 0, 1, 2, ...; entries past the 19th are ignored. A missing or empty entry takes the element's
/// default (0-6, 9), element 0's colours swapped (Text Selection), element 0's background on light
/// grey (History; black when that background is light grey), or turquoise on element 0's
/// background (10-18). Backgrounds are read, then foregrounds, then backgrounds again, so that a
/// background taken from a foreground sees the value just read.
std::vector<CTextDispColors::Pair> ReadSchemeLists(std::string_view backgrounds,
                                                   std::string_view foregrounds);

/// The colour settings file of the 5250 schemes, in the Windows folder.
inline constexpr std::string_view kColourSchemeFile = "vl5250cl.ini";

}  // namespace keswin::tn5250
