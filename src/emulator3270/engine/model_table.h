#pragma once

#include <array>

namespace keswin::tn3270 {

struct ScreenSize {
    int columns = 80;
    int rows = 24;
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

/// One terminal model: the size that Erase/Write uses and the one of Erase/Write Alternate.
struct TerminalModel {
    int code;
    const char* name;
    ScreenSize default_size;
    ScreenSize alternate_size;
};

inline constexpr int kDefaultModel = 21;

inline constexpr std::array<TerminalModel, 17> kTerminalModels = {{
    {21, "3278-2", {80, 24}, {80, 24}},
    {22, "3278-3", {80, 24}, {80, 32}},
    {23, "3278-4", {80, 24}, {80, 43}},
    {24, "3278-5", {80, 24}, {132, 27}},
    {25, "3279-2", {80, 24}, {80, 24}},
    {26, "3279-3", {80, 24}, {80, 32}},
    {27, "3279-4", {80, 24}, {80, 43}},
    {28, "3279-5", {80, 24}, {132, 27}},
    {29, "3278-2-E", {80, 24}, {80, 24}},
    {30, "3278-3-E", {80, 24}, {80, 32}},
    {31, "3278-4-E", {80, 24}, {80, 43}},
    {32, "3278-5-E", {80, 24}, {132, 27}},
    {33, "3279-2-E", {80, 24}, {80, 24}},
    {34, "3279-3-E", {80, 24}, {80, 32}},
    {35, "3279-4-E", {80, 24}, {80, 43}},
    {36, "3279-5-E", {80, 24}, {132, 27}},
    {50, "large screen", {132, 66}, {132, 66}},
}};

/// The model's row; a model outside the table gets 80 x 24 and 80 x 40.
constexpr TerminalModel FindTerminalModel(int code) {
    for (const auto& model : kTerminalModels) {
        if (model.code == code) return model;
    }
    return {code, "", {80, 24}, {80, 40}};
}

/// Models 29-34 speak the extended data stream with the DDM query reply.
constexpr bool IsDdmModel(int code) {
    return code >= 29 && code <= 34;
}

}  // namespace keswin::tn3270
