/*
 * Loading the form with fake services leaves two worms set.
 */
#include <gtest/gtest.h>
#include "FakeServices.h"
#include "core/Game.h"
TEST(Smoke, Loads) { zz::FakeServices f; zz::Game g(f); g.Form_Load(); EXPECT_EQ(g.s.WormCount, 2); }
