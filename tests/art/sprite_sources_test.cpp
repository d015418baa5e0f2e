/*
 * Checks the SVG sources of the sprites on disk against the atlas list and the names the game
 * uses, then bakes each atlas in memory and checks its page sizes. SpriteAtlases walks the folders
 * and maps each sprite to its atlas. It also carries expectations of its own, so calling it is
 * itself a check.
 */
#include <filesystem>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "art/sprites_bake/atlas.h"
#include "art/sprites_bake/svg.h"

namespace art {
namespace {

namespace fs = std::filesystem;

// Three steps up from this source file, through tests/art and tests, lead to the root that holds
// "art". If the compiler was given a relative path, the tests must run from the directory it is
// relative to.
const fs::path kArt = fs::path(__FILE__).parent_path().parent_path().parent_path() / "art";

// Every sprite by name, with the atlas that holds it.
std::map<std::string, std::string> SpriteAtlases() {
    std::map<std::string, std::string> atlases;
    for (const std::string& atlas : AtlasNames()) {
        for (const auto& entry : fs::directory_iterator(kArt / "sprites" / atlas)) {
            // The stem is the file name without its extension, and it alone is the key, so two
            // atlases cannot both hold "finger.svg".
            const std::string name = entry.path().stem().string();
            EXPECT_EQ(entry.path().extension(), ".svg") << entry.path();
            // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns
            // a value. The walk goes on after a failure, and the later atlas replaces the earlier
            // one.
            EXPECT_FALSE(atlases.count(name)) << name << " is in both " << atlases[name] << " and " << atlas;
            atlases[name] = atlas;
        }
    }
    return atlases;
}

TEST(SpriteSources, EveryFolderIsAnAtlasWithUniqueNames) {
    std::set<std::string> folders;
    for (const auto& entry : fs::directory_iterator(kArt / "sprites")) {
        if (entry.is_directory()) folders.insert(entry.path().filename());
    }
    // Fails both for a folder that is not listed and for a listed atlas without a folder.
    EXPECT_EQ(folders, std::set<std::string>(AtlasNames().begin(), AtlasNames().end()));
    // The result is dropped: the call is made for the checks on extensions and duplicates inside.
    SpriteAtlases();
}

TEST(SpriteSources, HoldsEverySpriteThatTheGameNames) {
    // Names are matched with their case, so "nothing" and "Nothing" are two sprites and each needs
    // its own file.
    const char* named[] = {
        // the operation screen, its drawer, aids, banner and gauge
        "nothing", "Nothing", "beijing", "daoJuLan_01", "xueBao_01", "zhiXueYao_01", "shenShangXian_01", "huadongtiao",
        "xuetiao",
        // instrument icons
        "zhuanlun", "shoushudao", "zhen", "lagou", "jiguang", "chuizi", "bengdai", "ju_01", "dianzuan", "jinyangzhen",
        "niezi", "niezi_tuopan", "jinchuangyao", "chuchanqiLogo", "xueBao_02", "zhiXueYao_02", "finger",
        // the CT picture
        "ct_beijing", "shen_l_red", "shen_r_red", "danao_red", "gan_red", "wei_red", "dan_red", "yixian_red", "pi_red",
        // the shop
        "shoushudao_01", "mazuizhen", "haimianqian_01", "penhu", "shabu_01", "zhuanzuan_01", "dianzuan_01",
        "baizhuang_dao", "jinyangzhen_01", "baizhuang_niezi", "baizhuang_penhu", "baizhuang_bengdai", "chuChanQi",
        "xueBao", "shenShangXian", "zhiXueYao", "expert", "xuanzhong", "weixuanzhong", "anniu_liang", "anniu_hui",
        // rewards
        "xing", "tili", "lvchao_2",
        // the main table, the daily bonus and the profile
        "moregame_02", "lvChaoShiPin", "lvChaoShiPin_Hui", "tiLiShiPin", "tiLiShiPin_Hui", "shipin_tili", "yilingqu",
        "weilingqu", "dangtianlingqu", "Medal1", "Medal7", "Achieve1", "Achieve20", "BloodBag", "BloodBagInactive",
        "Adrenaline", "AdrenalineInactive", "SuperStypic", "SuperStypicInactive", "Expert", "ExpertInactive"};
    const auto atlases = SpriteAtlases();
    // Each missing name is reported in one run, as EXPECT does not stop the loop.
    for (const char* name : named) EXPECT_TRUE(atlases.count(name)) << name << " is missing";
}

TEST(SpriteSources, EveryAtlasBakesOntoPagesWithinTheLimit) {
    for (const std::string& atlas : AtlasNames()) {
        const Files files = BakeAtlas(kArt, atlas);
        EXPECT_TRUE(files.count("sprites/" + atlas + ".txt")) << atlas;
        for (const auto& [path, bytes] : files) {
            if (!path.ends_with(".png")) continue;
            // The PNG header holds the width and height, big-endian, at bytes 16 and 20.
            auto at = [&](std::size_t i) {
                // Each byte goes through unsigned char first, or one of 0x80 and above could turn
                // negative and spoil the higher bits. Bytes 00 00 08 00 give 2048.
                return static_cast<unsigned char>(bytes[i]) << 24 | static_cast<unsigned char>(bytes[i + 1]) << 16 |
                       static_cast<unsigned char>(bytes[i + 2]) << 8 | static_cast<unsigned char>(bytes[i + 3]);
            };
            EXPECT_LE(at(16), kAtlasPageLimit) << path;
            EXPECT_LE(at(20), kAtlasPageLimit) << path;
        }
    }
}

}  // namespace
}  // namespace art
