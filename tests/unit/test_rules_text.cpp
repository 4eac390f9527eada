// The rules text, byte for byte: the eight paragraphs and the carriage
// returns between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "shell/RulesText.h"

namespace {

// One expected paragraph of the rules text, matched byte for byte, and the count of carriage
// returns that must follow it before the next.
struct Paragraph {
    std::string_view text;
    int breaks;  // carriage returns after it
};

// clang-format off
constexpr Paragraph kParagraphs[] = {
    {"Tant que votre serpent peut avancer, il va s'aggrandir. Dès qu'il est bloqué, sa queue va revenir vers vous et vous rétrécissez. Si elle arrive jusqu'à votre tête, vous mourrez.", 1},
    {"Le but du jeu est donc de bloquer vos adversaires pour qu'ils ne puissent plus avancer et qu'ils meurent !", 2},
    {"Options :", 2},
    {"_ Dans le menu Terrain, choisissez un terrain, et les carrés noirs sont des murs : ils vous bloquent car vous ne pouvez pas les traverser.", 2},
    {"_ Si vous activez le mode inversion, toutes les 5, 10 ou 15 s, votre serpent sera échangé avec un autre. C'est une arme à double tranchant : vous pouvez etre bloqué et etre juste au point de mourir quand l'ordi échange les serpents et que finalement ce soit l'ordi qui meure. Mais cela peut arriver CONTRE vous :)", 2},
    {"_ Le mode de changement de terrain permet de refaire les murs du terrain dans une nouvelle position aléatoire.", 2},
    {"_ Si vous activez le mode feu, toutes les 5, 10 ou 15 s, une flamme apparaitra. Si vous l'attrappez, vous etes invincibles pendant 5s et vous pouvez détruire les serpents adverses ou les murs.", 3},
    {"Tous les temps proposés sont réglables entre 5, 10 ou 15 s et vous pouvez afficher le chronomètres.", 0},
};
// clang-format on

// Strict UTF-8: no stray Latin-1 byte, no overlong or truncated sequence.
bool IsUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // Continuation bytes the lead byte announces, from its high bits: below 0x80 none,
        // 110xxxxx one, 1110xxxx two, 11110xxx three; a stray continuation byte or 0xF8 and up
        // gives -1. For 0xC3, 0xC3 & 0xE0 is 0xC0, so one.
        const int more = c < 0x80             ? 0
                         : (c & 0xE0) == 0xC0 ? 1
                         : (c & 0xF0) == 0xE0 ? 2
                         : (c & 0xF8) == 0xF0 ? 3
                                              : -1;
        // 0xC0 and 0xC1 could only start overlong two-byte forms; the bound fails a sequence cut
        // off by the end, as a lone 0xC3 at the last byte, where i + 1 equals the size.
        if (more < 0 || (more == 1 && c < 0xC2) || i + more >= s.size()) return false;
        // Each announced byte must have the form 10xxxxxx.
        for (int k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += more + 1;
    }
    return true;
}

}  // namespace

TEST(RulesText, ParagraphsInOrderEachFollowedByItsCarriageReturns)
{
    const std::string_view text = zz::kRulesText;
    std::size_t at = 0;
    for (const Paragraph& p : kParagraphs) {
        // ASSERT rather than EXPECT: once a paragraph differs, every later offset is shifted and
        // would only report noise.
        ASSERT_EQ(text.substr(at, p.text.size()), p.text) << "paragraph at byte " << at;
        at += p.text.size();
        // A count of zero compares two empty strings, so the last paragraph needs no break.
        EXPECT_EQ(text.substr(at, p.breaks), std::string(p.breaks, '\r')) << p.text.substr(0, 30);
        at += p.breaks;
    }
    EXPECT_EQ(at, text.size()) << "text after the last paragraph: " << text.substr(at);
}

TEST(RulesText, LineBreaksAreLoneCarriageReturnsInUtf8Text)
{
    const std::string_view text = zz::kRulesText;
    // No newline at all, so breaks are lone carriage returns, never CR LF pairs.
    EXPECT_EQ(text.find('\n'), std::string_view::npos);
    // The break counts of the table summed: 1 + 2 + 2 + 2 + 2 + 2 + 3 + 0 = 14.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 14);
    EXPECT_EQ(text.find('\0'), std::string_view::npos);
    EXPECT_TRUE(IsUtf8(text));
    // The accents are two-byte UTF-8, not Latin-1 bytes.
    EXPECT_NE(text.find("D\xC3\xA8s qu'il est bloqu\xC3\xA9"), std::string_view::npos);
    EXPECT_NE(text.find("t\xC3\xAAte"), std::string_view::npos);
    EXPECT_NE(text.find("arme \xC3\xA0 double"), std::string_view::npos);
}
