#pragma once

#include <memory>

#include "framework/session/personality.h"
#include "platform/export.h"
#include "platform/ui/document_template.h"
#include "utility/module_frame.h"

namespace keswin::session {

/// What a personality module hands the program: the three classes of its sessions, its document
/// template id and string, and its personality record.
struct PersonalityClasses {
    ui::DocumentClasses classes;
    unsigned template_id = 0;
    const Personality* personality = nullptr;
};

/// The signature of a personality module's "IsVarnelPersonalityDLL" export: fills the record and
/// returns 1.
using IsVarnelPersonalityDLLFunction = int (*)(PersonalityClasses* out);
inline constexpr const char* kIsVarnelPersonalityDLL = "IsVarnelPersonalityDLL";
/// The same export, present only in a personality whose sessions can also live in a window of
/// their own: the classes of that single-document frame.
inline constexpr const char* kIsVarnelSDIPersonalityDLL = "IsVarnelSDIPersonalityDLL";

/// The classes of a personality built on the session framework.
template <class Document, class Frame, class View>
PersonalityClasses MakePersonalityClasses(const Personality& personality) {
    PersonalityClasses out;
    out.template_id = personality.template_id;
    out.personality = &personality;
    out.classes.make_document = [&personality]() -> std::unique_ptr<ui::Document> {
        return std::make_unique<Document>(personality);
    };
    out.classes.make_frame = [](unsigned resource_id) -> ui::FrameWindow* { return new Frame(resource_id); };
    out.classes.make_view = [](ui::Document* document, ui::FrameWindow* frame) -> ui::View* {
        auto* typed = dynamic_cast<typename View::DocumentType*>(document);
        return typed ? new View(typed, frame) : nullptr;
    };
    return out;
}

}  // namespace keswin::session

/// Defines a personality module's exports: "ModuleEntry" and the three registration exports of the
/// utility library's module frame over the personality's registration record, and
/// "IsVarnelPersonalityDLL" with the module's document, frame and view classes. Use once, at
/// namespace scope, in one file of the module; `personality` is a `Personality` constant.
#define KESWIN_DEFINE_PERSONALITY_MODULE(personality, Document, Frame, View)                               \
    namespace keswin_personality_module {                                                                  \
    constexpr ::keswin::ModuleRegistrationRecord kRecords[] = {                                            \
        {&(personality).clsid, (personality).name.data(), (personality).object_path.data(),                \
         (personality).description.data(), (personality).module_number, (personality).resource_key.data(), \
         (personality).title_string_id}};                                                                  \
    constexpr ::keswin::ModuleDefinition kDefinition{.records = kRecords, .resource_module = true};        \
    }                                                                                                      \
    KESWIN_DEFINE_PLAIN_MODULE(keswin_personality_module::kDefinition)                                     \
    KESWIN_EXPORT int IsVarnelPersonalityDLL(::keswin::session::PersonalityClasses* out) {                 \
        if (!out) return 0;                                                                                \
        *out = ::keswin::session::MakePersonalityClasses<Document, Frame, View>(personality);              \
        return 1;                                                                                          \
    }
