#include "framework/session/personality_entry.h"
#include "platform/export.h"
#include "test_personality/test_personality.h"

using namespace keswin;

KESWIN_EXPORT int IsVarnelPersonalityDLL(session::PersonalityClasses* out) {
    if (!out) return 0;
    *out = session::MakePersonalityClasses<testing::TestDocument, testing::TestFrame, testing::TestView>(
        testing::TestPersonalityRecord());
    return 1;
}

#include "test_personality/test_personality_record.inc"
