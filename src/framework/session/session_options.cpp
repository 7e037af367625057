/*
 * Wraps the options profile and the personality's UTF-8 document string for session code.
 */
#include "framework/session/session_options.h"

#include "utility/options_profile.h"

namespace keswin::session {

int GetOptionsInt(std::string_view section, std::string_view key, int default_value) {
    // The namespace must be spelled out: unqualified, the call would find this function itself and
    // recurse without end.
    return keswin::GetOptionsInt(section, key, default_value);
}

QString LoadDocumentString(const Personality& personality, std::uint16_t language) {
    return QString::fromUtf8(personality.document_string.data(),
                             static_cast<qsizetype>(personality.document_string.size()));
}

}  // namespace keswin::session
