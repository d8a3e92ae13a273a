#pragma once

class ChampionCollectionScreen;

namespace engine {
class GameObject;
}

// The champion album: the same book in the champion colours, turned one page at a time.
ChampionCollectionScreen& BuildChampionAlbum(engine::GameObject& canvas);
