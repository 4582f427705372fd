/*
 * Tests HasVisibleWindowTitled, which asks a window-list provider for the top-level windows and
 * answers whether any visible one bears exactly the given title; the cases use a fixed list, the
 * installed global provider, and the X11 provider with no display.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "windows/WindowList.h"

namespace {

using windows::FixedWindowListProvider;
using windows::TopLevelWindow;

constexpr const char* kLauncher = "VXQ";

struct TitleCase {
    const char* name;
    std::vector<TopLevelWindow> list;
    bool expected;
};

class TitleCheck : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleCheck, OnlyAVisibleWindowWithExactlyTheTitleCounts) {
    FixedWindowListProvider provider(GetParam().list);
    EXPECT_EQ(windows::HasVisibleWindowTitled(kLauncher, provider), GetParam().expected);
}

// Matching is exact and case-sensitive, with no trimming of blanks, and a hidden window with the
// title does not hide a visible one after it.
INSTANTIATE_TEST_SUITE_P(
    Windows, TitleCheck,
    ::testing::Values(
        TitleCase{"visible", {{"Otra", true}, {"VXQ", true}}, true},
        TitleCase{"hidden", {{"VXQ", false}}, false},
        TitleCase{"hiddenAndVisibleOther", {{"VXQ", false}, {"VXQ ", true}}, false},
        TitleCase{"case", {{"vxq", true}, {"Vxq", true}}, false},
        TitleCase{"leadingBlank", {{" VXQ", true}}, false},
        TitleCase{"trailingBlank", {{"VXQ ", true}}, false},
        TitleCase{"longer", {{"VXQ - Davirozaze", true}}, false},
        TitleCase{"empty", {}, false},
        TitleCase{"hiddenCopyThenVisible", {{"VXQ", false}, {"VXQ", true}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TitleCheck, UsesTheInstalledProviderUntilRemoved) {
    auto provider = std::make_shared<FixedWindowListProvider>(
        std::vector<TopLevelWindow>{{"Debe ejecutar", true}, {"VXQ", true}});
    windows::SetWindowListProvider(provider);
    EXPECT_TRUE(windows::HasVisibleWindowTitled("VXQ"));
    EXPECT_FALSE(windows::HasVisibleWindowTitled("VX"));
    // Removing the provider keeps the fixed list from reaching later tests that use the default
    // one.
    windows::SetWindowListProvider(nullptr);
}

TEST(X11Provider, WithoutADisplayTheListIsEmpty) {
    const char* saved = std::getenv("DISPLAY");
    // Copied before unsetenv, which may invalidate the pointer getenv returned.
    const std::string keep = saved ? saved : "";
    ::unsetenv("DISPLAY");
    windows::X11WindowListProvider provider;
    EXPECT_TRUE(provider.windows().empty());
    EXPECT_FALSE(windows::HasVisibleWindowTitled("VXQ", provider));
    if (saved) ::setenv("DISPLAY", keep.c_str(), 1);
}

}  // namespace
