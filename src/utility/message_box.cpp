#include "utility/message_box.h"

#include <array>
#include <cstdio>
#include <mutex>

#include "platform/text.h"
#include "utility/host_services.h"
#include "utility/loc_string.h"

namespace keswin {

namespace {

struct Buttons {
    std::array<int, 3> answers;
    int count;
};

// The buttons of each box type, in the order the default-button bits count them.
constexpr std::array<Buttons, 6> kButtons{{
    {{IDOK, 0, 0}, 1},
    {{IDOK, IDCANCEL, 0}, 2},
    {{IDABORT, IDRETRY, IDIGNORE}, 3},
    {{IDYES, IDNO, IDCANCEL}, 3},
    {{IDYES, IDNO, 0}, 2},
    {{IDRETRY, IDCANCEL, 0}, 2},
}};

constexpr std::array<const char*, 8> kAnswerNames{"",      "OK",     "Cancel", "Abort",
                                                  "Retry", "Ignore", "Yes",    "No"};

struct Hook {
    std::mutex mutex;
    MessageBoxHook hook;
};

Hook& H() {
    static Hook hook;
    return hook;
}

int WriteToStandardError(const MessageBoxRequest& request) {
    const int answer = DefaultAnswer(request.style);
    const std::string caption = request.caption.empty() ? "Velkor Keswin" : request.caption;
    std::fprintf(stderr, "%s: %s [%s]\n", text::Cp1252ToUtf8(caption).c_str(),
                 text::Cp1252ToUtf8(request.text).c_str(), kAnswerNames[static_cast<std::size_t>(answer)]);
    return answer;
}

}  // namespace

void SetMessageBoxHook(MessageBoxHook hook) {
    std::lock_guard lock(H().mutex);
    H().hook = std::move(hook);
}

int DefaultAnswer(unsigned style) {
    const unsigned type = style & MB_TYPEMASK;
    const Buttons& buttons = kButtons[type < kButtons.size() ? type : 0];
    const int index = static_cast<int>((style & MB_DEFMASK) >> 8);
    return buttons.answers[static_cast<std::size_t>(index < buttons.count ? index : 0)];
}

int ShowMessageBox(const MessageBoxRequest& request) {
    MessageBoxHook hook;
    {
        std::lock_guard lock(H().mutex);
        hook = H().hook;
    }
    if (!hook || Host().IsNoPromptMode()) return WriteToStandardError(request);
    return hook(request);
}

int MessageBoxById(unsigned id, std::string_view resource_key, LanguageId language, unsigned style,
                   int help_id) {
    return LocalMessageBox(0, id, resource_key, language, style, help_id);
}

int LocalMessageBox(TargetId owner, unsigned id, std::string_view resource_key, LanguageId language,
                    unsigned style, int help_id) {
    CLocString text;
    if (!LoadString(text, id, resource_key, language)) text.Assign("Message " + std::to_string(id));
    return ShowMessageBox({text.Text(), {}, style, help_id, owner});
}

}  // namespace keswin
