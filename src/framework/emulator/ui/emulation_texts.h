#pragma once

#include <span>
#include <string_view>

#include "utility/string_tables.h"

namespace keswin {

/// Numbers of the texts of the emulation property sheet, the Keyboard Maps dialog and the
/// VelkorMouse dialog. They live in the personality's resources ("Personality\\Brantix",
/// "Personality\\Corvane"); `RegisterEmulationTexts` makes the English ones findable there.
namespace emulation_text {
// The sheet and its tabs.
inline constexpr unsigned SheetCaption = 2451, HelpFile = 5122, DialogHelpFile = 5119;
inline constexpr unsigned TabDisplay = 29100, TabTerminal = 29101, TabKeyboard = 29102, TabTabs = 29103,
                          TabFonts = 29104, TabColors = 29105, TabPrinter = 29106;
// Display page.
inline constexpr unsigned Cursor = 29110, CursorBlock = 29111, CursorUnderline = 29112,
                          ShowConnectTime = 29113, EnableHistory = 29114, HistorySize = 29115, KBytes = 29116,
                          ReverseColors = 29117, Border3D = 29118, NullHandling = 29119, NullsAsDots = 29120,
                          Screen = 29121, Nulls = 29122;
// Terminal page.
inline constexpr unsigned TerminalType = 29130, CharacterSet = 29131, TerminalTypeLocked = 29132;
// Keyboard page.
inline constexpr unsigned AutoRepeat = 29140, KeysActAs = 29141, TerminalKeys = 29142, WindowsKeys = 29143,
                          AutoReset = 29144, AutoSkip = 29145, TypeAhead = 29146;
// Tabs page.
inline constexpr unsigned TabsDescription = 29150, SetTabs = 29151, Every = 29152, Spaces = 29153,
                          ClearTabs = 29154;
// Fonts page.
inline constexpr unsigned FontSize = 29160, FontWidth = 29161, FontHeight = 29162, MinWidth = 29163,
                          MinHeight = 29164, AutoSizeFonts = 29165, SnapWindow = 29166, Preview = 29167,
                          SampleFont = 2852;
// Colors page.
inline constexpr unsigned Scheme = 29170, SaveScheme = 29171, SaveSchemeAs = 29172, DeleteScheme = 29173,
                          Attribute = 29174, Foreground = 29175, Background = 29176, SetCustomF = 29177,
                          SetCustomB = 29178, EnableBlinking = 29179, MultipleBackgrounds = 29180,
                          DefaultColors = 29181, SaveSchemeTitle = 29182, SchemeName = 29183,
                          CustomColorTitle = 29184, DeleteSchemeQuestion = 2853, OverwriteScheme = 288;
// Printer page.
inline constexpr unsigned NormalFont = 29190, AlternateFont = 29191, UseDefaultNormal = 29192,
                          SetNormalFont = 29193, UseDefaultAlternate = 29194, SetAlternateFont = 29195,
                          FontFace = 29196, FontPointSize = 29197, FontStyle = 29198, FormFeed = 29199;
// Keyboard Maps dialog.
inline constexpr unsigned KeyboardMapsTitle = 29200, Show = 29201, CurrentMap = 29202, EditMap = 29203,
                          NewMap = 29204, DeleteMap = 29205, Locations = 29206, AllMaps = 32809,
                          UserMaps = 32811, WorkgroupMaps = 32810, DefaultMap = 32812,
                          UnableToInitialize = 256, DeleteMapQuestion = 257, DeleteMapFailed = 29207;
// VelkorMouse dialog.
inline constexpr unsigned MouseTitle = 29210, MouseIntro = 29211, MouseEvent = 29212, MouseAction = 29213,
                          Hotkeys = 29214, ScreenHotkeys = 29215, ButtonsHotkeys = 29216, EndOfAction = 29217,
                          EditMacro = 29218, TypeEndOfLine = 29219, MacroRunning = 33346, MacrosGone = 259;
}  // namespace emulation_text

/// Registers the texts above under a personality's resource key (once for each key), together with
/// the personality's own texts (its caption, model names and colour names).
void RegisterEmulationTexts(std::string_view resource_key, std::span<const StringEntry> own_texts);

}  // namespace keswin
