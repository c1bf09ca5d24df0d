// Names of item kinds, ranges and elements.
#include "party/item_vocabulary.h"

#include "party/item_table.h"

// Turns item codes into the Japanese names shown for them by looking each code up in a constant
// table inside its function. The functions share no state and return pointers to string literals,
// so a caller may keep a result and must not free it. A range or element code is its own table
// index, while a kind is first reduced to a category by kindCategory. A code without a name gives
// an empty string, not null, so the result can be printed as it is.
const char* kindName(int kind) {
    // The position in the list is the category number, 0 to 41, so a new name must go exactly
    // where kindCategory counts it. Categories 4 and 5 share one name but keep separate places;
    // merging them would shift all later names.
    static constexpr const char* kNames[] = {"くすり",
                                             "バトルアイテム",
                                             "とくしゅアイテム",
                                             "キーアイテム",
                                             "とくしゅのうりょく",
                                             "とくしゅのうりょく",
                                             "つえ",
                                             "こうぐ",
                                             "ナイフ",
                                             "ソード",
                                             "フレイル",
                                             "どんき",
                                             "やり",
                                             "むち",
                                             "かぎづめ",
                                             "とうき",
                                             "サイコウェポン",
                                             "じゅうかき",
                                             "かくとうぎ",
                                             "サイコエレメンタル",
                                             "たて",
                                             "ぼうぐ＿あたま",
                                             "ぼうぐ＿うで",
                                             "ぼうぐ＿からだ",
                                             "ぼうぐ＿あし",
                                             "ぼうぐ＿ぜんしん",
                                             "アクセサリ",
                                             "サイコキネシス",
                                             "パイロキネシス",
                                             "エレクトロキネシス",
                                             "ハイドロキネシス",
                                             "エアロキネシス",
                                             "ジオキネシス",
                                             "テレポーテーション",
                                             "パワーアップ",
                                             "シールド",
                                             "テレパシー",
                                             "ヒーリング",
                                             "とくしゅ",
                                             "こゆうのうりょく",
                                             "コピーアーツ",
                                             "とくしゅこうか"};
    // Only a negative category is caught here, so kindCategory has to stay at 41 or below for this
    // table.
    const int category = kindCategory(kind);
    return category >= 0 ? kNames[category] : "";
}

const char* rangeName(int range) {
    // Codes 2 and 6, 3 and 7, and 8 and 9 show the same text, so a range code cannot be recovered
    // from its name.
    static constexpr const char* kNames[] = {"1たい",
                                             "ひとり",
                                             "てきぜんたい",
                                             "みかたぜんたい",
                                             "てき１たい",
                                             "みかたひとり",
                                             "てきぜんたい",
                                             "みかたぜんたい",
                                             "てきみかたぜんたい",
                                             "てきみかたぜんたい",
                                             "じぶん"};
    // The limit 10 is the last index of the table and has to grow with it.
    return range >= 0 && range <= 10 ? kNames[range] : "";
}

const char* elementName(int element) {
    // Place 0 holds an empty string so that an element number can index the table directly: 1
    // gives ほのお and 7 gives じしん.
    static constexpr const char* kNames[] = {"",     "ほのお",   "でんき",       "れいき",
                                             "みず", "たつまき", "じゅうりょく", "じしん"};
    return element >= 0 && element <= 7 ? kNames[element] : "";
}
