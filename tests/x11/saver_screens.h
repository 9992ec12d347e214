// What the screensaver shows on a 1920 x 1080 screen, checked from screenshots: the title
// with its labels, then the running room. Shared by the Linux and the Windows (Wine) tests.
// GoogleTest comes before Xlib, whose macros (None, Bool) would break it.
#pragma once

#include <gtest/gtest.h>
//
#include <chrono>
#include <optional>

#include "tests/x11/x_session.h"

inline constexpr int kScreenWidth = 1920;
inline constexpr int kScreenHeight = 1080;
// A 1920 x 1080 screen holds a room of 12 x 8 cells, centred.
inline constexpr Box kScene{360, 140, 1200, 800};
inline constexpr Box kLoadLabel{376, 148, 40, 24};
inline constexpr Box kVersionLabel{1460, 910, 70, 24};
inline constexpr Box kWebLabel{376, 910, 150, 24};

bool HasWhiteText(const Screenshot& shot, const Box& box);

// Checks a screenshot of the title: its labels, its picture and the black screen around it.
void ExpectTitleShot(const Screenshot& title);

// Waits for the title with its load caption, checks it as ExpectTitleShot does, and returns
// it; nothing (and a failure) when it never came.
std::optional<Screenshot> ExpectTitle(const XClient& x, std::chrono::milliseconds timeout);

// Once the load caption has gone: waits for the room to replace the title, then checks
// that only the characters move in it and that the screen around it stays black.
void ExpectRunningRoom(const XClient& x, const Screenshot& title);
