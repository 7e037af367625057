/*
 * Keeps one UI language for the process, read from the options on first use, and lets
 * LanguageScope objects override it on their own thread. Scopes form a stack linked through
 * outer_, and the session, dialog and page queries all answer from the innermost one, or from the
 * UI language when there is none.
 */
#include "utility/languages.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "utility/options_profile.h"

namespace keswin {

namespace {

constexpr const char* kLanguageSection = "International";
constexpr const char* kLanguageKey = "UILanguage";

// 0 until the options file has been read.
std::atomic<LanguageId> g_ui_language{0};

thread_local LanguageScope* t_innermost = nullptr;

LanguageId ScopeLanguage() {
    return t_innermost ? t_innermost->Language() : GetUILanguage();
}

}  // namespace

LanguageId GetUILanguage() {
    LanguageId language = g_ui_language.load(std::memory_order_acquire);
    if (language != 0) return language;
    language = ParseLanguageId(ReadOptionsString(kLanguageSection, kLanguageKey, ""));
    // Zero marks a value not read yet, so it must not be stored as a language; a missing or
    // invalid option becomes English.
    if (language == 0) language = kLanguageEnglish;
    g_ui_language.store(language, std::memory_order_release);
    return language;
}

void SetUILanguage(LanguageId language) {
    if (language == 0) language = kLanguageEnglish;
    g_ui_language.store(language, std::memory_order_release);
}

void StoreUILanguage(LanguageId language) {
    if (language == 0) language = kLanguageEnglish;
    SetUILanguage(language);
    WriteOptionsString(kLanguageSection, kLanguageKey, LanguageIdText(language));
}

LanguageScope::LanguageScope(LanguageId language, std::string_view resource_key)
    : language_(language), resource_key_(resource_key), outer_(t_innermost) {
    t_innermost = this;
}

LanguageScope::~LanguageScope() {
    // Scopes must end in reverse order of creation and on the thread that made them, or the top
    // pointer would name the wrong scope.
    t_innermost = outer_;
}

LanguageId GetSessionLanguage() {
    return ScopeLanguage();
}
LanguageId GetDialogLanguage() {
    return ScopeLanguage();
}
LanguageId GetPageLanguage() {
    return ScopeLanguage();
}

std::string GetPageResourceKey() {
    return t_innermost ? t_innermost->ResourceKey() : std::string();
}

std::string LanguageIdText(LanguageId language) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(language));
    return text;
}

LanguageId ParseLanguageId(std::string_view text) {
    const std::string s(text);
    char* end = nullptr;
    // Base 0 accepts the stored hex form as well as decimal: "0x0409" and "1033" both give 1033.
    const unsigned long value = std::strtoul(s.c_str(), &end, 0);
    // Text without a leading number, zero and values above 16 bits all give 0, which callers treat
    // as no language.
    if (end == s.c_str() || value == 0 || value > 0xFFFF) return 0;
    return static_cast<LanguageId>(value);
}

}  // namespace keswin
