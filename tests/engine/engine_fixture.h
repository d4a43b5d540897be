#pragma once

#include <gtest/gtest.h>

#include "engine/core/application.h"

// Every engine test starts from a fresh engine state and leaves none behind.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Application::Shutdown(); }
  void TearDown() override { engine::Application::Shutdown(); }
};
