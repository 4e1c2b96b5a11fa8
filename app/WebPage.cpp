// What the page's own scripts may ask the game, in the web build only: read-only questions about the
// screen, for the browser test (and any other script the page hosts) to aim its pointer as a player
// aims a finger. Positions are in the page's CSS pixels within the canvas. Nothing here changes the
// game.
#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include <string>
#include <string_view>

#include "board/Block.h"
#include "board/BoardManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Letterbox.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiElement.h"
#include "round/GameManager.h"

using namespace tumbleton;

namespace {

std::string answer;  // the last answer; the page reads it before asking again

const char* Answer(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

// A point of the 720 x 1280 canvas in the page's pixels, as the window's letterbox places it.
const char* OnPage(engine::Vector2 canvas) {
    int w = 0, h = 0;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window) return Answer("");
    SDL_GetWindowSize(window, &w, &h);
    const engine::Vector2 at = engine::Letterbox::Fit(w, h).ToTarget(canvas);
    return Answer(std::to_string(at.x) + " " + std::to_string(at.y));
}

}  // namespace

extern "C" {

// The active scene's name; "" between scenes.
EMSCRIPTEN_KEEPALIVE const char* tumbleton_scene() {
    engine::Scene* scene = engine::Engine::ActiveScene();
    return Answer(scene ? scene->name() : "");
}

// "x y": the centre of the active control of that name on the screen the player sees (an advert while
// one covers the game); "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* tumbleton_control(const char* name) {
    engine::Scene* scene = engine::Engine::ShownScene();
    engine::SceneObject* object = scene ? scene->Find(name) : nullptr;
    auto* element = object ? object->GetComponent<engine::UiElement>() : nullptr;
    return element ? OnPage(element->CanvasCenter()) : Answer("");
}

// The text of the label at a path of names ("Gold/Value": the object Gold, then its child Value); ""
// when there is none.
EMSCRIPTEN_KEEPALIVE const char* tumbleton_text(const char* path) {
    engine::Scene* scene = engine::Engine::ActiveScene();
    engine::SceneObject* object = nullptr;
    std::string_view rest = path;
    while (scene && !rest.empty()) {
        const size_t slash = rest.find('/');
        const std::string name(rest.substr(0, slash));
        object = object ? object->Find(name) : scene->Find(name);
        if (!object) break;
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    auto* label = object ? object->GetComponent<engine::Label>() : nullptr;
    return Answer(label ? label->text() : "");
}

// "x y": the centre of a board cell (row 0 at the bottom, column 0 at the left); "" without a board.
EMSCRIPTEN_KEEPALIVE const char* tumbleton_cell(int row, int col) {
    engine::Camera* camera = engine::Camera::main();
    if (!BoardManager::instance || !camera) return Answer("");
    BoardManager& board = *BoardManager::instance;
    const engine::Vector3 origin = board.gameObject().position();
    const engine::Vector2 local = board.ToScreen(row, col);
    return OnPage(camera->WorldToScreenPoint({origin.x + local.x, origin.y + local.y, 0}));
}

// The board as the player sees it: 49 kinds, row 0 first, each 'A' + its BlockType value ('.' for an
// empty cell, '*' for a tile still falling); "" without a board.
EMSCRIPTEN_KEEPALIVE const char* tumbleton_board() {
    if (!BoardManager::instance) return Answer("");
    BoardManager& board = *BoardManager::instance;
    std::string kinds;
    for (int row = 0; row < board.width; ++row)
        for (int col = 0; col < board.height; ++col) {
            const Block* block = board.GetBlock(row, col);
            kinds += !block            ? '.'
                     : block->isMoving ? '*'
                                       : static_cast<char>('A' + static_cast<int>(block->type));
        }
    return Answer(kinds);
}

// The round's state (the GameState value); -1 outside a round.
EMSCRIPTEN_KEEPALIVE int tumbleton_round_state() {
    return GameManager::instance ? static_cast<int>(GameManager::instance->gameState) : -1;
}
}
#endif
