// The module TextTransfer: capture of host data to a file and paste of text to the host.
#include "components/capture/text_transfer_engine.h"
#include "components/capture/text_transfer_texts.h"
#include "utility/module_frame.h"

namespace {

using namespace keswin;

constexpr ModuleRegistrationRecord kRecords[] = {
    {&CLSID_TextTransferEngine, "TextTransfer", "Components\\TextTransfer", "Capture and paste engine", -1,
     "Components\\TextTransfer", 0},
};

constexpr ModuleClass kClasses[] = {
    {&CLSID_TextTransferEngine, &textxr::CTextTransferEngine::Create, false},
};

constexpr ModuleDefinition kModule{.records = kRecords,
                                   .classes = kClasses,
                                   .strings = textxr::kTextTransferStrings,
                                   .unknown_class_result = CLASS_E_CLASSNOTAVAILABLE};

}  // namespace

KESWIN_DEFINE_MODULE(kModule)
