// Sound recipes: each makes one file, sounds/NAME.wav, from a function that plays it.
#pragma once

#include <string>
#include <vector>

#include "art/bake/recipe.h"
#include "art/sound/sound.h"

namespace art::sound {

struct SoundRecipe {
    std::string name;    // the game's name of the sound, "S_Knife"
    std::string source;  // the file of the recipe under art/, "sounds/blades.cpp"
    Sound (*play)();
    double loudness = -16.0;  // dB, as Loudness() measures it
    bool loops = false;
};

// Registers recipes from a file's static scope; they depend on their own file and on the synthesiser.
struct RegisterSounds {
    explicit RegisterSounds(const std::vector<SoundRecipe>& sounds);
};

// What a recipe bakes: the finished file, mastered to its loudness.
Files BakeSound(const SoundRecipe& recipe);

}  // namespace art::sound
