#pragma once

#include <memory>

#include "framework/session/personality.h"
#include "platform/ui/document_template.h"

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
