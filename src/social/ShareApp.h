#pragma once
// ShareApp: telling others about the game and leaving it. shareText sends the subject and the store
// address through the platform's send action (on the desktop: to the clipboard, and the player is told);
// rate and MoreGames open the store's pages; Quit ends the app. Nothing waits for the outcome, but when
// an address cannot be handed to the browser (or the invitation cannot be sent) a notice says so and
// where the address is: on the clipboard, or in the log when the clipboard refuses it too.
//
// Bound by the scene: buttons to shareText, rate, MoreGames and Quit.

#include <string>

#include "platform/core/Component.h"

namespace tumbleton {

class ShareApp final : public engine::Component {
public:
    std::string subject = "Tumbleton";
    std::string body;           // the store page of this app, when made
    std::string developerPage;  // the makers' page in the store; authored

    // The store addresses of the social settings (social.json).
    ShareApp();

    void shareText();
    void rate();
    void MoreGames();
    void Quit();

private:
    // Logs the address, puts it on the clipboard and says where it is, after `what`.
    static std::string Unopened(const std::string& what, const std::string& address);
};

}  // namespace tumbleton
