#pragma once

namespace engine {
class GameObject;
}

// The interface particle layer (a firework and a star stream, seen only while one plays) and the effect pool.
void BuildUIParticles(engine::GameObject& canvas);
