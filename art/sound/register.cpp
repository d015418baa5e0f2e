/*
 * Turns sound descriptions into bake recipes: the constructor registers one for each sound, and
 * its callback runs BakeSound, which plays, masters and encodes it.
 */
#include "art/sound/register.h"

#include "art/sound/dynamics.h"
#include "art/sound/wav.h"

namespace art::sound {

RegisterSounds::RegisterSounds(const std::vector<SoundRecipe>& sounds) {
    std::vector<Recipe> recipes;
    // Each callback holds its own copy of the sound, so it doesn't depend on the caller's list.
    for (const SoundRecipe& sound : sounds)
        recipes.push_back({"sounds/" + sound.name, {"sound", sound.source}, [sound](const std::filesystem::path&) {
                               return BakeSound(sound);
                           }});
    art::RegisterRecipes{recipes};
}

Files BakeSound(const SoundRecipe& recipe) {
    Sound sound = recipe.play();
    Master(sound, recipe.loudness, recipe.loops);
    return {{"sounds/" + recipe.name + ".wav", Wav(sound)}};
}

}  // namespace art::sound
