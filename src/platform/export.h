#pragma once

/// Marks a function that a loadable module hands out by name. Modules are built with hidden
/// visibility, so nothing else of theirs is reachable from outside.
#define KESWIN_EXPORT extern "C" __attribute__((visibility("default")))
