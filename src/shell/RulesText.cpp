// The rules shown by the rules window. Each line break is a single carriage
// return; the window turns them into new lines only for display.
#include "shell/RulesText.h"

#include "platform/Texts.h"

namespace zz {

// clang-format off
const TextView kRulesText = ZZ_TR(
    "Tant que votre serpent peut avancer, il va s'aggrandir. Dès qu'il est bloqué, sa queue va revenir vers vous et vous rétrécissez. Si elle arrive jusqu'à votre tête, vous mourrez." "\r"
    "Le but du jeu est donc de bloquer vos adversaires pour qu'ils ne puissent plus avancer et qu'ils meurent !" "\r\r"
    "Options :" "\r\r"
    "_ Dans le menu Terrain, choisissez un terrain, et les carrés noirs sont des murs : ils vous bloquent car vous ne pouvez pas les traverser." "\r\r"
    "_ Si vous activez le mode inversion, toutes les 5, 10 ou 15 s, votre serpent sera échangé avec un autre. C'est une arme à double tranchant : vous pouvez etre bloqué et etre juste au point de mourir quand l'ordi échange les serpents et que finalement ce soit l'ordi qui meure. Mais cela peut arriver CONTRE vous :)" "\r\r"
    "_ Le mode de changement de terrain permet de refaire les murs du terrain dans une nouvelle position aléatoire." "\r\r"
    "_ Si vous activez le mode feu, toutes les 5, 10 ou 15 s, une flamme apparaitra. Si vous l'attrappez, vous etes invincibles pendant 5s et vous pouvez détruire les serpents adverses ou les murs." "\r\r\r"
    "Tous les temps proposés sont réglables entre 5, 10 ou 15 s et vous pouvez afficher le chronomètres.");
// clang-format on

}  // namespace zz
