/*
 * Gives the effects, loops and shop music compile-time names, so a misspelt constant fails to
 * compile instead of asking for a clip that does not exist. The views point at string literals,
 * which live as long as the program, and a caller of SoundManager::PlayAudio builds the
 * std::string it takes from one of them.
 */
#pragma once

#include <array>
#include <string_view>

// The effect cues the game plays, by the names callers quote; each has a synthesized clip "SFX/<cue>".
namespace SoundCues {

inline constexpr std::string_view kButtonLightTap = "SFX_ButtonLightTap";
inline constexpr std::string_view kMenuClose = "SFX_MenuClose";
inline constexpr std::string_view kPopup = "SFX_Popup";
inline constexpr std::string_view kPurchase = "SFX_Purchase";
inline constexpr std::string_view kCustomerBuy = "SFX_CustomerBuy";
inline constexpr std::string_view kLevelUp = "SFX_LevelUp";
inline constexpr std::string_view kCoinSpawn = "SFX_CoinSpawn";
inline constexpr std::string_view kCardReveal0 = "SFX_CardReveal0";
inline constexpr std::string_view kCardReveal1 = "SFX_CardReveal1";
inline constexpr std::string_view kCardReveal2 = "SFX_CardReveal2";
inline constexpr std::string_view kCardReveal3 = "SFX_CardReveal3";
inline constexpr std::string_view kCardReveal4 = "SFX_CardReveal4";
inline constexpr std::string_view kPackOpening2 = "SFX_PackOpening2";
inline constexpr std::string_view kNew = "SFX_New";
inline constexpr std::string_view kGift = "SFX_Gift";
inline constexpr std::string_view kFinalizeCard = "SFX_FinalizeCard";
inline constexpr std::string_view kMonsterMove = "SFX_MonsterMove";

// The size is written out and must grow with the list: an 18th entry fails to compile, while a
// size above the number of entries leaves empty names at the end. Loops and music are not part of
// it.
inline constexpr std::array<std::string_view, 17> kAll = {
    kButtonLightTap, kMenuClose, kPopup,       kPurchase,    kCustomerBuy,  kLevelUp, kCoinSpawn, kCardReveal0, kCardReveal1,
    kCardReveal2,    kCardReveal3, kCardReveal4, kPackOpening2, kNew, kGift,   kFinalizeCard, kMonsterMove};

// The counters' looping clips and the shop's music.
inline constexpr std::string_view kLoopExpIncrease = "Loop_ExpIncrease";
// SoundManager.cpp spells the five loop names again in kLoopClips, so a rename has to be made in
// both places.
inline constexpr std::string_view kLoopCoinIncrease = "Loop_CoinIncrease";
inline constexpr std::string_view kLoopGemIncrease = "Loop_GemIncrease";
inline constexpr std::string_view kLoopFameIncrease = "Loop_FameIncrease";
inline constexpr std::string_view kLoopLevelUpExp = "Loop_LevelUpExp";
inline constexpr std::string_view kMusicShop = "Music_Shop";

}  // namespace SoundCues
