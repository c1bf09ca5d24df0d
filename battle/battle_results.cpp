// Applying the results of a hit with every message the battle shows for them, the removal of a
// defeated enemy with its money and drops, what party members learn from their kill counts,
// and the ESP cards defeated enemies leave.
#include "battle/battle_core.h"
#include "battle/battle_rules.h"
#include "battle/battle_text.h"
#include "battle/taking_pass.h"
#include "party/game_ids.h"
#include "party/game_state.h"
#include "ui/message_system.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxEspDrawsA = 99999;
constexpr size_t kEspListSize = 512;
constexpr int kScanNameItem = 505;

const char* typeName(int type) {
    switch (type) {
    case 1:
        return "ボス";
    case 2:
        return "クリーチャー";
    case 3:
        return "どうぶつ";
    case 4:
        return "しょくぶつ";
    case 5:
        return "きかい";
    case 6:
        return "ぐんじん";
    case 7:
        return "ようへい";
    case 8:
        return "あくにん";
    case 9:
        return "ちょうじん";
    case 10:
        return "かいじん";
    case 12:
        return "デスサイキック";
    default:
        return "";
    }
}

const char* statName(int stat) {
    switch (stat) {
    case 0:
        return "こうげき";
    case 1:
        return "ぼうぎょ";
    case 2:
        return "すばやさ";
    case 3:
        return "せいしん";
    default:
        return "かいひ";
    }
}

struct Lesson {
    int kills;
    int item;
};
// What each position learns at its kill counts.
constexpr Lesson kLessons[kPartyFighters][5] = {
    {{10, 500}, {30, 470}, {150, 472}, {500, 412}, {5000, 405}},
    {{15, 500}, {50, 470}, {150, 462}, {300, 461}, {1500, 482}},
    {{25, 500}, {50, 470}, {230, 486}, {450, 475}, {2200, 485}},
    {{20, 500}, {50, 490}, {120, 451}, {450, 442}, {3500, 491}},
};

} // namespace

void BattleCore::applyResults() {
    actionTookPlace_ = false;
    clearMessage();
    int lines = 0;
    int deaths = 0;
    bool enemyDied = false;

    bool anyReflected = false, attackReflected = false;
    for (int f = 0; f < kDisplayTargets; ++f) {
        if (reflected_[static_cast<size_t>(f)] == 0) continue;
        if (anyReflected) say("と_");
        if (f < kFighterCount) sayName(f);
        anyReflected = true;
        attackReflected = attackReflected || reflected_[static_cast<size_t>(f)] == 2;
    }
    if (anyReflected) {
        say(attackReflected ? "は_こうげきを_はねかえした！\n" : "は_ESPを_はねかえした！\n");
        ++lines;
        reflected_.fill(0);
    }

    const int last = std::min(enemyCount_ + kFirstEnemy, kFighterCount);
    for (int f = 0; f < last; ++f) {
        const TargetResult r = results_[static_cast<size_t>(f)];
        applyEffect(f, r, lines);
        Fighter& fi = fighter(f);
        if (!fi.present()) continue;
        const int hpWord = r.toPp ? kPp : kHp;
        const int maxWord = r.toPp ? kMaxPp : kMaxHp;
        if (r.heal == 0) {
            if (!fi.fainted()) {
                fi[hpWord] = r.toPp ? std::max(fi[kPp] - r.amount, 0) : fi[kHp] - r.amount;
                fi.tempWord(kDamageTaken) += r.amount;
                if (!r.toPp) tally_.damageTaken[static_cast<size_t>(f)] += r.amount;
                if (r.kill != 0) fi[kHp] = 0;
            }
            if (fi[kHp] < 1 && !fi.fainted() && hitsLeft_ == 0) {
                fi[kHp] = 0;
                fi.tempWord(kReflectTurns) = 0;
                for (int byte : {kCrimson, kAsleep, kConfused, kSuffocating, kFrozen})
                    fi.ailment(byte) = 0;
                for (int k = 0; k < 4; ++k) fi[kCurrentStat + k] = fi.effective(k);
                fi[kEvasion] = fi.effective(kSpeed);
                const bool selfSacrifice =
                    (messageCode_ == 4970 || messageCode_ == 4971) && f == actor_;
                sayName(f);
                if (selfSacrifice || messageParam_ == 0) {
                    say("は_しんだ。\n");
                } else if (messageCode_ == 1) {
                    say("は_バラバラになった。\n");
                } else {
                    say("は_しょうめつした。\n");
                }
                ++lines;
                if (!selfSacrifice) ++deaths;
                if (fi.isPartyMember()) {
                    fi.ailment(kFainted) = 1;
                } else {
                    Fighter& a = fighter(actor_);
                    ++a[kKills];
                    if (a.isPartyMember()) learnFromKill(actor_);
                    addDrop(rollEspDrop(f, actor_));
                    removeEnemy(f, false);
                    enemyDied = true;
                    if (messageCode_ == 2400) defeated_[static_cast<size_t>(f)] = 0;
                }
            }
        } else {
            fi[hpWord] = std::min(fi[hpWord] + r.amount, fi[maxWord]);
        }
    }
    for (TargetResult& r : results_) {
        const int32_t shown = r.shown;
        r = TargetResult{};
        r.shown = shown;
    }

    auto fresh = [&](const char* text) {
        clearMessage();
        say(text);
        ++lines;
    };
    switch (messageCode_) {
    case 4971:
        say("いぬじに＿だった。\n");
        ++lines;
        break;
    case 1681:
        fresh("おめでとう！\n");
        break;
    case 95:
        fresh("\n　きんきの＿わざ\n　　　　　　　　　つかいこなせない…！\n");
        break;
    case 96:
        fresh("\n　きんきの＿わざ\n　　　　　　　　　ここに＿きわめたり…！\n");
        break;
    case 1682:
        fresh("…ざんねん！\n");
        break;
    case 5001:
        sayName(actor_);
        say("は_テレポートに_しっぱいした。\n");
        ++lines;
        break;
    case 5021:
        sayName(actor_);
        say("は_すでに_ジャンプしている。\n");
        ++lines;
        break;
    case 5041:
        say("こころを＿よむのに＿しっぱいした。\n");
        ++lines;
        break;
    default:
        break;
    }
    if (deaths > 4) {
        clearMessage();
        sayNumber(deaths);
        say("たい_たおした。");
    }
    if (lines > 0) {
        actionTookPlace_ = true;
        takePending();
        if (enemyDied) sound(sound::kEnemyDown);
    }
}

void BattleCore::applyEffect(int f, const TargetResult& r, int& lines) {
    Fighter& fi = fighter(f);
    const int p = r.effectParam;
    auto line = [&](const char* text) {
        sayName(f);
        say(text);
        ++lines;
    };
    switch (r.effect) {
    case 1:
    case 2:
    case 3:
    case 4: {
        static constexpr int kBlock[5] = {0, kResistSickness, kResistParalysis, kResistPoison,
                                          kResistBlindness};
        static constexpr const char* kTaken[5] = {
            "", "は＿びょうきに＿おかされた。\n", "の_からだは_うごかなくなった。\n",
            "は_もうどくに＿おかされた。\n", "の＿めは＿みえなくなった。\n"};
        static constexpr const char* kResisted[5] = {"", "は_びょうきに_つよい。\n",
                                                     "は_マヒに_つよい。\n", "は_どくに_つよい。\n",
                                                     "は_もうもくに_つよい。\n"};
        if (fi.has(kBlock[r.effect])) {
            line(kResisted[r.effect]);
        } else {
            fi.ailment(r.effect) = 1;
            line(kTaken[r.effect]);
        }
        break;
    }
    case 6:
        if (p == 1) {
            if (!fi.fainted()) {
                line("は＿きを＿うしなってはいない。\n");
            } else {
                fi.ailment(kFainted) = 0;
                fi.tempWord(kDamageTaken) = 0;
                line("は＿いしきを＿とりもどした。\n");
            }
            break;
        }
        line("は＿げんきになった。\n");
        if (p == 2) {
            if (fi.fainted()) {
                fi.ailment(kFainted) = 0;
                fi.tempWord(kDamageTaken) = std::min(fi.tempWord(kDamageTaken), fi[kMaxHp]);
            }
            fi[kHp] = fi[kMaxHp];
        }
        for (int byte : {kSick, kParalysed, kPoisoned, kBlind, kAsleep, kConfused, kSuffocating,
                         kFrozen, kCrimson})
            fi.ailment(byte) = 0;
        for (int k = 0; k < 4; ++k) fi[kCurrentStat + k] = fi.effective(k);
        fi[kEvasion] = fi.effective(kSpeed);
        recomputeProperties(fi, state_data_.items, enemyType(f));
        break;
    case 7: {
        sayName(f);
        say("__");
        say(typeName(enemyType(f)));
        auto capped = [&](int v, int limit) {
            if (v >= limit) {
                say("?");
            } else {
                sayNumber(v);
            }
        };
        say("\nHP:");
        capped(fi[kHp], 100000);
        say("/");
        capped(fi[kMaxHp], 100000);
        if (fi[kMaxHp] < 10000) {
            say("_PP:");
            capped(fi[kPp], 1000);
            say("/");
            capped(fi[kMaxPp], 1000);
        }
        say("_______________________");
        say("剣");
        sayNumber(fi.current(kAttack));
        say(" _盾");
        sayNumber(fi.current(kDefence));
        say(" _靴");
        sayNumber(fi.current(kSpeed));
        say(" _魔");
        sayNumber(fi.current(kSpirit));
        say("_______________________");
        int named = 0;
        for (int code = 1; code <= 14 && named < 4; ++code) {
            if (!fi.has(code)) continue;
            sayCodes(item(kScanNameItem + code).name);
            say("_");
            ++named;
        }
        ++lines;
        break;
    }
    case 9:
        fi.ailment(kAirborne) = 1;
        line("は_たかく＿とびあがった。\n");
        break;
    case 10:
        if (p == -1) {
            fi.ailment(kShielded) = 0;
            say("シールドは＿きえさった。\n");
            ++lines;
        } else {
            fi.ailment(kShielded) = 1;
            line("の＿まわりに＿シールドが＿はられた。\n");
        }
        break;
    case 11:
        if (fi.has(kResistMind) || fi.has(kResistSleep)) {
            line("は_ねむりに_つよい。\n");
        } else {
            fi.ailment(kAsleep) = static_cast<uint8_t>(std::min(fi.ailment(kAsleep) + p, 15));
            line(fi.ailment(kAsleep) < 5 ? "は_ねむりについた。\n"
                                         : "は_ふかい_ねむりについた。\n");
        }
        break;
    case 12:
        if (fi.has(kResistMind) || fi.has(kResistConfusion)) {
            line("は_こんらんに_つよい。\n");
        } else {
            fi.ailment(kConfused) = static_cast<uint8_t>(std::min(fi.ailment(kConfused) + p, 15));
            line("は_こんらんした。\n");
        }
        break;
    case 13:
        if (fi.has(kResistSuffocation)) {
            line("は_ちっそくに_つよい。\n");
        } else {
            fi.ailment(kSuffocating) = static_cast<uint8_t>(std::clamp(p, 0, 255));
            line("は_ちっそくした。\n");
        }
        break;
    case 14:
        if (fi.has(kResistCold)) {
            line("は_とうけつに_つよい。\n");
        } else {
            fi.ailment(kFrozen) = static_cast<uint8_t>(std::clamp(p, 0, 255));
            line(p < 1 ? "は_かいとうされた。\n" : "は_こおりついた。\n");
        }
        break;
    case 15:
        fi[kAlive] = 0;
        say("さようなら、");
        sayName(f);
        say("…\n");
        ++lines;
        break;
    case 17:
        fi.tempWord(kReflectTurns) = p;
        line("に＿シールドが＿はられた！\n");
        break;
    case 18: {
        const int stat = std::clamp(p / 65536, 0, 4);
        const int amount = p % 65536 - 32768;
        sayName(f);
        say("は_");
        say(statName(stat));
        say("が_");
        sayNumber(std::abs(amount));
        say(amount > 0 ? "_あがった！\n" : "_さがった！\n");
        ++lines;
        const int word = stat == 4 ? kEvasion : kCurrentStat + stat;
        const int reference = stat == 4 ? fi.effective(kSpeed) : fi.effective(stat);
        fi[word] += amount;
        // The actor's own end-of-turn drift would undo the change at once; step it back first.
        if (f == actor_) fi[word] -= drift(fi[word], reference);
        break;
    }
    case 19:
        if (p == 1 || p == 2 || p == 7) {
            fi.properties[static_cast<size_t>(p)] = 1;
            line(p == 1   ? "は_ほのおに＿つよくなった。\n"
                 : p == 2 ? "は_でんきに＿つよくなった。\n"
                          : "は_じしんに＿つよくなった。\n");
        } else if (p == -999) {
            line("は＿バラバラに＿ならなかった。\n");
        } else if (p == 0) {
            if (fi.has(kResistMind)) {
                line("は_くれないに＿そまらない。\n");
            } else {
                fi.ailment(kCrimson) = 1;
                line("は_くれないに＿そまった。\n");
            }
        }
        break;
    case 20:
        fi.properties[kRegenerates] = 1;
        line("は＿しぜんに＿たいりょくが＿かいふくする。\n");
        break;
    case 21:
        fi.ailment(kEspSealed) = static_cast<uint8_t>(std::clamp(p, 0, 255));
        line("に＿ESPを＿ふうじこめる\nシールドを＿はった。\n");
        break;
    case 22:
        if (p < 0) {
            say("ぬすめなかった。\n");
        } else if (p == 0) {
            say("もんなしだ…\n");
        } else {
            sayNumber(p);
            if (fi.isPartyMember()) {
                say("R＿ぬすまれた。\n");
                money_ = std::max(money_ - p, 0);
            } else {
                say("R＿ぬすんだ。\n");
                money_ += p;
            }
            fi.tempWord(kMoneyStolen) += p;
        }
        ++lines;
        break;
    default:
        break;
    }
}

void BattleCore::removeEnemy(int f, bool withSound) {
    Fighter& fi = fighter(f);
    const EnemyRecord& r = state_data_.enemies.at(fi[kFighterId]);
    moneyFound_ += r.words[kEnemyMoney];
    if (rnd(120) < 11) addDrop(r.words[kEnemyCommonDrop]);
    if (rnd(120) == 1) addDrop(r.words[kEnemyRareDrop]);
    defeated_[static_cast<size_t>(f)] = 1;
    fi[kAlive] = 0;
    fi.ailments.fill(0);
    if (withSound) sound(sound::kEnemyDown);
}

void BattleCore::addDrop(int itemId) {
    if (itemId <= 0) return;
    for (int32_t& d : drops_)
        if (d == 0) {
            d = itemId;
            return;
        }
}

void BattleCore::learnFromKill(int killer) {
    if (killer < 0 || killer >= kPartyFighters) return;
    const int kills = fighter(killer)[kKills];
    for (const Lesson& l : kLessons[killer])
        if (l.kills == kills) addDrop(l.item);
}

void BattleCore::buildEspDropLists() {
    espListA_.clear();
    espListB_.clear();
    for (int id = 1; id < ItemTable::kCount; ++id) {
        const ItemRecord& it = item(id);
        if (it.words[kItemEspDropA] > 0 && espListA_.size() < kEspListSize)
            espListA_.push_back({static_cast<int16_t>(id),
                                 static_cast<int16_t>(std::min(it.words[kItemEspDropA], 32767))});
        if (it.words[kItemEspDropB] > 0 && espListB_.size() < kEspListSize)
            espListB_.push_back({static_cast<int16_t>(id),
                                 static_cast<int16_t>(std::min(it.words[kItemEspDropB], 32767))});
    }
}

int BattleCore::rollEspDrop(int enemy, int killer) {
    const Fighter& e = fighter(enemy);
    const int s = e.effective(kSpirit);
    const int threshold = e[kFighterId] == 1 || e[kFighterId] == 12 ? 170 : 100;
    if (rnd(3200) > threshold) return 0;
    const int actorSpirit = killer >= 0 ? fighter(killer).effective(kSpirit) : s;
    int L;
    if (rnd(99) < 40) {
        L = s;
    } else if (rnd(99) < 50) {
        L = actorSpirit;
    } else {
        L = std::min(s, actorSpirit) + rnd(std::abs(s - actorSpirit));
    }
    if (rnd(99) < 33) {
        if (espListA_.empty()) return 0;
        const int n = static_cast<int>(espListA_.size());
        const EspDropEntry* drawn = nullptr;
        for (int d = 0; d < kMaxEspDrawsA; ++d) {
            drawn = &espListA_[static_cast<size_t>(rnd(n - 1))];
            if (drawn->level <= L && drawn->level > 0) break;
        }
        return drawn->item;
    }
    if (L > 99) L = rnd(99);
    std::vector<int> weights;
    weights.reserve(espListB_.size());
    for (const EspDropEntry& entry : espListB_) {
        const double v = entry.level;
        const double sigma = (std::sqrt(12 * v + 1) - 1) * 0.25;
        const double density =
            std::exp(-(L - v) * (L - v) / (2 * sigma * sigma)) / (std::sqrt(2 * M_PI) * sigma);
        const int w = static_cast<int>(65536 * density);
        weights.push_back(w);
    }
    // Without any weight no pass could ever take a card: the enemy leaves none.
    const int pick = drawFromFirstTakingPass(weights, random_);
    if (pick < 0) return 0;
    return espListB_[static_cast<size_t>(pick)].item;
}
