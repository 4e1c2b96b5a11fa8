#pragma once
// For tests that look at drawn text or emoji: without the font they skip and say which package brings it,
// instead of failing on an empty picture.
//
//   TEST(..., ...) { TUMBLETON_NEEDS_EMOJI_FONT(); ... }

#include <gtest/gtest.h>

#include "platform/render/FontFiles.h"

#define TUMBLETON_NEEDS_EMOJI_FONT()                                                                  \
    do {                                                                                              \
        if (!engine::FontFiles::Emoji())                                                              \
            GTEST_SKIP() << "needs the emoji font Noto Color Emoji (Debian: fonts-noto-color-emoji; " \
                            "scripts/setup installs it)";                                             \
    } while (false)

#define TUMBLETON_NEEDS_TEXT_FONT()                                                                  \
    do {                                                                                             \
        if (!engine::FontFiles::Text(true))                                                          \
            GTEST_SKIP() << "needs a text font, Quicksand or DejaVu Sans (Debian: fonts-quicksand; " \
                            "scripts/setup installs it)";                                            \
    } while (false)
