/*
 * Lists the game's sprites as named drawing jobs, then runs them on a pool of threads and writes
 * one PNG per job plus a JSON manifest. The job list fixes the manifest order, while a separate
 * index list fixes the drawing order. Workers share an atomic counter that hands out jobs, a
 * failure flag, and a size table in which each job has its own slot. The manifest is built only
 * after the threads have joined without a failure, because it needs every size.
 */
#include "tools/artgen/lib/SpriteSet.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "tools/artgen/lib/AppIconArt.h"
#include "tools/artgen/lib/CardBackArt.h"
#include "tools/artgen/lib/CardFrameArt.h"
#include "tools/artgen/lib/CardLayout.h"
#include "tools/artgen/lib/CollectionArt.h"
#include "tools/artgen/lib/EconomyArt.h"
#include "tools/artgen/lib/ElementBackgroundArt.h"
#include "tools/artgen/lib/FoilArt.h"
#include "tools/artgen/lib/IconArt.h"
#include "tools/artgen/lib/KitArt.h"
#include "tools/artgen/lib/MonsterArt.h"
#include "tools/artgen/lib/OnlineArt.h"
#include "tools/artgen/lib/PackArt.h"
#include "tools/artgen/lib/RevealArt.h"
#include "tools/artgen/lib/ShopArt.h"
#include "tools/artgen/lib/TutorialArt.h"
#include "tools/pngio/PngFile.h"

namespace artgen {

namespace {

// Keeps the manifest's rectangles in one form, with the keys x, y, w and h.
nlohmann::json RectJson(const CardRect& r) { return {{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}}; }

// The pixel size of a finished picture, kept so the manifest can be written after the canvas
// itself is gone.
struct Rendered {
  int width = 0, height = 0;
};

// The loading, connection and server overlays.
void AppendOnlineSprites(std::vector<SpriteJob>& jobs) {
  jobs.push_back({"online_loading_bg", "online", [] { return DrawLoadingBackground(); }});
  jobs.push_back({"online_logo", "online", [] { return DrawOnlineLogo(); }});
  jobs.push_back({"online_bar_frame", "online", [] { return DrawLoadingBarFrame(); }});
  jobs.push_back({"online_bar_fill", "online", [] { return DrawLoadingBarFill(); }});
  jobs.push_back({"online_no_connection", "online", [] { return DrawNoConnectionIcon(); }});
  jobs.push_back({"online_spinner", "online", [] { return DrawServerSpinner(); }});
  jobs.push_back({"online_board", "online", [] { return DrawLeaderboardBoard(); }});
  jobs.push_back({"online_row", "online", [] { return DrawLeaderboardRow(false); }});
  jobs.push_back({"online_row_player", "online", [] { return DrawLeaderboardRow(true); }});
  // b is captured by value because the job runs long after the loop variable is gone. This makes
  // online_badge_0 to online_badge_4.
  for (int b = 0; b < 5; ++b)
    jobs.push_back({"online_badge_" + std::to_string(b), "online", [b] { return DrawRankBadge(b); }});
  jobs.push_back({"online_trophy", "online", [] { return DrawTrophy(); }});

}

// The shop economy's pictures: shelf tags and outlines, counters, panels, boosts, and the pack reveal.
void AppendEconomySprites(std::vector<SpriteJob>& jobs) {
  jobs.push_back({"econ_panel", "economy", [] { return DrawEconomyPanel(); }});
  jobs.push_back({"econ_panel_dark", "economy", [] { return DrawEconomyDarkPanel(); }});
  jobs.push_back({"econ_price_tag", "economy", [] { return DrawEconomyPriceTag(); }});
  jobs.push_back({"econ_counter_bar", "economy", [] { return DrawEconomyCounterBar(); }});
  jobs.push_back({"econ_pack_outline", "economy", [] { return DrawEconomyPackOutline(); }});
  for (const char* kind : {"money", "gem", "foil", "foil2", "daily"}) {
    // The closure holds its own string, which also lets the name be joined with +.
    std::string k = kind;
    jobs.push_back({"econ_boost_" + k, "economy", [k] { return DrawEconomyBoostButton(k); }});
  }
  jobs.push_back({"econ_tap_ring", "economy", [] { return DrawEconomyTapRing(); }});
  for (int size = 0; size < 3; ++size)
    jobs.push_back({"econ_coin_pile_" + std::to_string(size), "economy", [size] { return DrawEconomyCoinPile(size); }});
  jobs.push_back({"econ_ribbon", "economy", [] { return DrawEconomyRibbon(); }});
  jobs.push_back({"econ_foil_aura", "economy", [] { return DrawEconomyFoilAura(); }});
  jobs.push_back({"reveal_hand", "reveal", [] { return DrawRevealHand(); }});
  jobs.push_back({"reveal_glow", "reveal", [] { return DrawRevealGlow(); }});
  jobs.push_back({"reveal_burst", "reveal", [] { return DrawRevealBurst(); }});
  jobs.push_back({"reveal_trail", "reveal", [] { return DrawRevealTrail(); }});
  jobs.push_back({"reveal_star", "reveal", [] { return DrawRevealStar(); }});
  jobs.push_back({"reveal_new_badge", "reveal", [] { return DrawRevealNewBadge(); }});
  jobs.push_back({"reveal_backdrop", "reveal", [] { return DrawRevealBackdrop(); }});
}

}  // namespace

// Nothing is drawn here; each job only stores how to draw its picture. The order of the pushes is
// the order of the manifest, and a name doubles as a file name, so two jobs must not share one.
std::vector<SpriteJob> AllSprites(const std::vector<MonsterEntry>& monsters) {
  std::vector<SpriteJob> jobs;
  for (int b = 0; b < kBorderCount; ++b) {
    Border border = static_cast<Border>(b);
    jobs.push_back({std::string("card_frame_") + BorderName(border), "card_frame", [border] { return DrawCardFrame(border); }});
  }
  jobs.push_back({"card_foil", "card_overlay", [] { return DrawFoilSheen(); }});
  jobs.push_back({"card_glow", "card_overlay", [] { return DrawFrameGlow(); }});
  jobs.push_back({"card_mask", "card_overlay", [] { return DrawCardMask(); }});
  AppendCardFaceSprites(jobs);
  jobs.push_back({"card_back", "card_back", [] { return DrawCardBack(); }});
  for (int e = 0; e < 6; ++e)
    jobs.push_back({std::string("card_bg_") + ElementName(e), "card_bg", [e] { return DrawElementBackground(e); }});
  // Each job copies its monster entry, so the returned list does not depend on the caller's vector
  // staying alive.
  for (const MonsterEntry& m : monsters)
    jobs.push_back({"monster_" + m.name, "monster", [m] { return DrawMonster(m); }});
  // Pack numbers come in two ranges, 0 to 9 here and 101 to 104 below, which makes fourteen
  // pictures.
  for (int t = 0; t <= 9; ++t) jobs.push_back({"pack_" + std::to_string(t), "pack", [t] { return DrawPack(t); }});
  for (int t = 101; t <= 104; ++t) jobs.push_back({"pack_" + std::to_string(t), "pack", [t] { return DrawPack(t); }});
  jobs.push_back({"icon_coin", "icon", [] { return DrawCoinIcon(); }});
  jobs.push_back({"icon_gem", "icon", [] { return DrawGemIcon(); }});
  jobs.push_back({"icon_fame", "icon", [] { return DrawFameIcon(); }});
  jobs.push_back({"shop_background", "shop", [] { return DrawShopBackground(); }});
  jobs.push_back({"shop_shelf", "shop", [] { return DrawShopShelf(); }});
  for (const char* style : {"primary", "secondary", "accent", "gem", "danger", "disabled"}) {
    std::string s = style;
    jobs.push_back({"button_" + s, "button", [s] { return DrawButton(s); }});
  }
  // These share the button_ prefix with the styles above, so a symbol must not have the same name
  // as a style.
  for (const char* symbol : {"close", "left", "right"}) {
    std::string s = symbol;
    jobs.push_back({"button_" + s, "button", [s] { return DrawRoundButton(s); }});
  }
  jobs.push_back({"app_icon", "app", [] { return DrawAppIcon(); }});
  AppendCollectionSprites(jobs);
  AppendOnlineSprites(jobs);
  AppendEconomySprites(jobs);
  for (SpriteJob& job : KitSprites()) jobs.push_back(std::move(job));
  jobs.push_back({"tutorial_pointer", "tutorial", [] { return DrawTutorialPointer(); }});
  return jobs;
}

// Returns false with a reason in *error, so error must point to a string. A failure part way
// leaves the PNGs already written in the folder.
bool GenerateSprites(const std::filesystem::path& outDir, const std::vector<MonsterEntry>& monsters, unsigned threads,
                     std::string* error) {
  std::error_code ec;
  // A folder that already exists is not an error here; ec is set only when the folder cannot be
  // made.
  std::filesystem::create_directories(outDir, ec);
  if (ec) {
    *error = "cannot create " + outDir.string() + ": " + ec.message();
    return false;
  }
  // The list is const while the threads run, so they can read it without a lock.
  const std::vector<SpriteJob> jobs = AllSprites(monsters);
  // Sized before any thread starts, so the table never reallocates. Each worker writes only the
  // slot of the job it took, which needs no lock.
  std::vector<Rendered> sizes(jobs.size());
  // Start with the large pictures so no thread is left drawing a big one at the end.
  std::vector<size_t> order(jobs.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto large = [&](size_t i) { return jobs[i].group == "shop" || jobs[i].group == "card_bg" || jobs[i].group == "pack"; };
  // Only the indices are moved, so jobs keeps its manifest order. For the groups card_frame,
  // card_bg, icon, pack the drawing order becomes 1, 3, 0, 2.
  std::stable_partition(order.begin(), order.end(), large);
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex errorLock;
  auto worker = [&] {
    // next++ gives each position to exactly one thread. Once a write has failed, the others finish
    // the picture in hand and take no more.
    for (size_t k = next++; k < jobs.size() && !failed; k = next++) {
      const size_t i = order[k];
      Canvas canvas = jobs[i].draw();
      std::string why;
      if (!pngio::WritePng(outDir / (jobs[i].name + ".png"), canvas.ToImage(), &why)) {
        // Several threads can fail at about the same time, so the lock guards the shared error
        // string; the last one to write it wins.
        std::lock_guard<std::mutex> lock(errorLock);
        failed = true;
        *error = why;
        return;
      }
      sizes[i] = {canvas.Width(), canvas.Height()};
    }
  };
  std::vector<std::thread> pool;
  // A thread count of 0 still starts one worker, otherwise nothing would be drawn and the sizes
  // would stay 0.
  for (unsigned t = 0; t < std::max(1u, threads); ++t) pool.emplace_back(worker);
  // The workers use this function's locals by reference, so all must finish before it goes on or
  // returns. Joining also makes their writes to sizes visible here.
  for (std::thread& t : pool) t.join();
  if (failed) return false;

  nlohmann::json manifest;
  manifest["format"] = 1;
  // Starting from an explicit array keeps an empty list as [] rather than null.
  nlohmann::json list = nlohmann::json::array();
  // Walks jobs rather than order, so the manifest does not depend on which picture was finished
  // first.
  for (size_t i = 0; i < jobs.size(); ++i)
    list.push_back({{"name", jobs[i].name}, {"file", jobs[i].name + ".png"}, {"group", jobs[i].group},
                    {"width", sizes[i].width}, {"height", sizes[i].height}});
  manifest["sprites"] = std::move(list);
  // The card's measurements go along with the sprites, so a reader of the manifest can place text
  // and art on the card frames.
  manifest["card"] = {{"width", kCardWidth},
                      {"height", kCardHeight},
                      {"corner", kCardCorner},
                      {"border", kCardBorder},
                      {"nameBanner", RectJson(kNameBanner)},
                      {"artWindow", RectJson(kArtWindow)},
                      {"infoPanel", RectJson(kInfoPanel)},
                      {"fullArtWindow", RectJson(kFullArtWindow)}};
  // Written under a temporary name in the same folder and then renamed, so a half-written file
  // never stands under the final name.
  std::filesystem::path tmp = outDir / "sprites.json.tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << manifest.dump(1) << "\n";
    // Flushing first brings out write errors, such as a full disk, that would otherwise stay
    // hidden in the buffer until after the test. The inner block then closes the file before the
    // rename.
    out.flush();
    if (!out) {
      *error = "cannot write " + tmp.string();
      return false;
    }
  }
  std::filesystem::rename(tmp, outDir / "sprites.json", ec);
  if (ec) {
    *error = "cannot write the sprite manifest: " + ec.message();
    return false;
  }
  return true;
}

}  // namespace artgen
