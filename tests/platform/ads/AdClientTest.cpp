#include <gtest/gtest.h>

#include "platform/ads/AdClient.h"
#include "platform/android/AndroidBridge.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace engine;

TEST(DesktopAdClient, AnInterstitialIsReadyOnlyAfterItsLoadAndShowsOnce) {
    auto client = MakeDesktopAdClient(3);
    auto ad = client->CreateInterstitial("unit-1");
    int closed = 0;
    ad->listener.onClosed = [&] { ++closed; };
    ad->Show();  // never requested: nothing happens
    EXPECT_EQ(closed, 0);
    ad->Load();
    Engine::Tick();
    EXPECT_FALSE(ad->IsLoaded());
    Engine::Tick();
    Engine::Tick();
    EXPECT_TRUE(ad->IsLoaded());
    ad->Show();
    ad->Show();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ad->IsLoaded());
}

TEST(DesktopAndroidBridge, RecordsSharesAndLogsTheImageByLengthOnly) {
    Log::Clear();
    DesktopAndroidBridge bridge;
    auto plugin = bridge.GetSharePlugin("com.example.Share");
    plugin->SetActivity();
    plugin->ShareImage("iVBORw0KGgo=");
    bridge.SendText("Tumbleton", "Come and play");
    EXPECT_TRUE(bridge.activitySet);
    ASSERT_EQ(bridge.sharedImages.size(), 1u);
    EXPECT_TRUE(Log::Contains("shareImage with 12 characters"));
    EXPECT_FALSE(Log::Contains("iVBORw0KGgo="));
    EXPECT_EQ(bridge.sentTexts.front().second, "Come and play");
}
