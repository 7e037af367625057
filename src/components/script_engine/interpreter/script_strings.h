#pragma once

#include <span>
#include <string>
#include <string_view>

#include "utility/string_tables.h"

namespace keswin::script {

/// Resource key of the script engine's texts.
inline constexpr std::string_view kScriptResourceKey = "Components\\ScriptEngine";

// Texts that a macro's user sees: error messages (a "%s" takes a name) and prompt captions.
inline constexpr unsigned IDS_SCRIPT_SYNTAX = 4101;
inline constexpr unsigned IDS_SCRIPT_UNTERMINATED_STRING = 4102;
inline constexpr unsigned IDS_SCRIPT_EXPECTED = 4103;
inline constexpr unsigned IDS_SCRIPT_NO_END_SUB = 4104;
inline constexpr unsigned IDS_SCRIPT_NO_END_IF = 4105;
inline constexpr unsigned IDS_SCRIPT_NO_LOOP = 4106;
inline constexpr unsigned IDS_SCRIPT_OUTSIDE_SUB = 4107;
inline constexpr unsigned IDS_SCRIPT_DUPLICATE_SUB = 4108;
inline constexpr unsigned IDS_SCRIPT_NOT_DEFINED = 4109;
inline constexpr unsigned IDS_SCRIPT_ARGUMENT_COUNT = 4110;
inline constexpr unsigned IDS_SCRIPT_TYPE_MISMATCH = 4111;
inline constexpr unsigned IDS_SCRIPT_OVERFLOW = 4112;
inline constexpr unsigned IDS_SCRIPT_OBJECT_REQUIRED = 4113;
inline constexpr unsigned IDS_SCRIPT_NO_MEMBER = 4114;
inline constexpr unsigned IDS_SCRIPT_AUTOMATION_ERROR = 4115;
inline constexpr unsigned IDS_SCRIPT_STOPPED = 4116;
inline constexpr unsigned IDS_SCRIPT_TOO_DEEP = 4117;
inline constexpr unsigned IDS_SCRIPT_STRING_TOO_LONG = 4118;
inline constexpr unsigned IDS_SCRIPT_INVALID_ARGUMENT = 4119;
inline constexpr unsigned IDS_SCRIPT_PROMPT_CANCELLED = 4120;
inline constexpr unsigned IDS_SCRIPT_NO_MACRO = 4121;
inline constexpr unsigned IDS_SCRIPT_ERROR_AT_LINE = 4122;
inline constexpr unsigned IDS_SCRIPT_STEP_LIMIT = 4124;

inline constexpr StringEntry kScriptStrings[] = {
    {IDS_SCRIPT_SYNTAX, "Syntax error"},
    {IDS_SCRIPT_UNTERMINATED_STRING, "Text without its closing quote"},
    {IDS_SCRIPT_EXPECTED, "Expected: %s"},
    {IDS_SCRIPT_NO_END_SUB, "Sub %s has no End Sub"},
    {IDS_SCRIPT_NO_END_IF, "If without End If"},
    {IDS_SCRIPT_NO_LOOP, "Do without Loop"},
    {IDS_SCRIPT_OUTSIDE_SUB, "Statement outside a Sub"},
    {IDS_SCRIPT_DUPLICATE_SUB, "Sub %s is defined twice"},
    {IDS_SCRIPT_NOT_DEFINED, "Sub or function not defined: %s"},
    {IDS_SCRIPT_ARGUMENT_COUNT, "Wrong number of arguments: %s"},
    {IDS_SCRIPT_TYPE_MISMATCH, "Type mismatch"},
    {IDS_SCRIPT_OVERFLOW, "Overflow"},
    {IDS_SCRIPT_OBJECT_REQUIRED, "Object required: %s"},
    {IDS_SCRIPT_NO_MEMBER, "Object does not support this property or method: %s"},
    {IDS_SCRIPT_AUTOMATION_ERROR, "Automation error %s"},
    {IDS_SCRIPT_STOPPED, "The macro was stopped"},
    {IDS_SCRIPT_TOO_DEEP, "Out of stack space"},
    {IDS_SCRIPT_STRING_TOO_LONG, "Out of string space"},
    {IDS_SCRIPT_INVALID_ARGUMENT, "Invalid procedure call or argument: %s"},
    {IDS_SCRIPT_PROMPT_CANCELLED, "The prompt was cancelled"},
    {IDS_SCRIPT_NO_MACRO, "There is no macro named %s"},
    {IDS_SCRIPT_ERROR_AT_LINE, "Line %s: "},
    {IDS_SCRIPT_STEP_LIMIT, "The macro ran too long"},
};

/// The text of one of the engine's strings in English, with "%s" replaced by `argument`.
std::string ScriptText(unsigned id, std::string_view argument = {});
/// Replaces the first "%s" of `pattern` by `argument`.
std::string FormatText(std::string_view pattern, std::string_view argument);

}  // namespace keswin::script
