/*
 * Finds tile templates by kind and turns them into tiles in the scene. A kind that is not found
 * comes back as nullptr or as an empty template; AddInstance ignores the latter, so it can take
 * GetRuntimeBlock's result unchecked.
 */
#include "board/BlockMaker.h"

#include <algorithm>

#include "board/Block.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"

namespace tumbleton {

namespace {
const BlockTemplate* FindKind(const std::vector<BlockTemplate>& list, BlockType type) {
    auto it =
        std::find_if(list.begin(), list.end(), [type](const BlockTemplate& t) { return t.type == type; });
    return it == list.end() ? nullptr : &*it;
}
}  // namespace

Block* BlockMaker::RandomInstanceGameObject() {
    if (listBlocks.empty()) return nullptr;
    const int index = engine::Random::Range(0, static_cast<int>(listBlocks.size()));
    return Instantiate(listBlocks[static_cast<size_t>(index)]);
}

Block* BlockMaker::InstanceBlock(BlockType type) {
    // The first list holding the kind decides; if its template is empty, the later lists are not
    // tried.
    for (const auto* list : {&listBlocks, &specialBlocks, &listRuntimeBlock})
        if (const BlockTemplate* prefab = FindKind(*list, type)) return Instantiate(*prefab);
    return nullptr;
}

void BlockMaker::AddInstance(const BlockTemplate& prefab) {
    // A second entry of one kind would double its chance in the uniform draw.
    if (!prefab || FindKind(listBlocks, prefab.type)) return;
    listBlocks.push_back(prefab);
}

BlockTemplate BlockMaker::GetRuntimeBlock(BlockType type) const {
    const BlockTemplate* prefab = FindKind(listRuntimeBlock, type);
    return prefab ? *prefab : BlockTemplate{};
}

Block* BlockMaker::Instantiate(const BlockTemplate& prefab) {
    if (!prefab) return nullptr;
    engine::SceneObject& made = prefab.prefab.Instantiate(scene());
    auto* block = made.GetComponent<Block>();
    if (!block) {
        engine::Log::Debug("BlockMaker: template " + prefab.prefab.name + " makes no tile");
        // The object is already in the scene by now and would stay there without a tile.
        scene().Destroy(made);
    }
    return block;
}

}  // namespace tumbleton
