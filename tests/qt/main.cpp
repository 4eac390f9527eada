// The Qt tests' runner: one QApplication for the whole run, then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

#include "FreshSettings.h"

namespace {
// Every test starts with a settings place of its own, empty: no test reads
// or writes the player's, nor what another test chose.
class SettingsPerTest : public ::testing::EmptyTestEventListener {
public:
    explicit SettingsPerTest(zz::FreshSettings& s) : settings_(s) {}
    void OnTestStart(const ::testing::TestInfo&) override { settings_.Renew(); }

private:
    zz::FreshSettings& settings_;
};
}  // namespace

int main(int argc, char** argv)
{
    // The windows are tested off screen unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    zz::FreshSettings settings;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SettingsPerTest(settings));
    return RUN_ALL_TESTS();
}
