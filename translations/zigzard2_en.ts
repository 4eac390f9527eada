<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>zz</name>
    <message>
        <source>Jouer</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Reprendre</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>rapide                                                                   lent</source>
        <translation>fast                                                                   slow</translation>
    </message>
    <message>
        <source>Mode Inversion Actif</source>
        <translation>Swap mode on</translation>
    </message>
    <message>
        <source>Mode Murs Actif</source>
        <translation>Moving walls on</translation>
    </message>
    <message>
        <source>Mode feu Actif</source>
        <translation>Fire mode on</translation>
    </message>
    <message>
        <source>Le vert a les touches Q,S,D et Z</source>
        <translation>Green uses Q, S, D and Z</translation>
    </message>
    <message>
        <source>Le bleu a les fleches</source>
        <translation>Blue uses the arrow keys</translation>
    </message>
    <message>
        <source>1 joueur</source>
        <translation>1 player</translation>
    </message>
    <message>
        <source>2 joueurs</source>
        <translation>2 players</translation>
    </message>
    <message>
        <source>&amp;Partie</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Nouvelle Partie</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>&amp;Règles</source>
        <translation>&amp;Rules</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Terrain</source>
        <translation>&amp;Arena</translation>
    </message>
    <message>
        <source>Sans murs</source>
        <translation>No walls</translation>
    </message>
    <message>
        <source>Damier</source>
        <translation>Checkerboard</translation>
    </message>
    <message>
        <source>Carré</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Croix</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>&amp;Niveau</source>
        <translation>&amp;Difficulty</translation>
    </message>
    <message>
        <source>Facile</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Tres difficile</source>
        <translation>Very hard</translation>
    </message>
    <message>
        <source>Bizarre</source>
        <translation>Weird</translation>
    </message>
    <message>
        <source>&amp;Modes</source>
        <translatorcomment>The same in this language.</translatorcomment>
        <translation>&amp;Modes</translation>
    </message>
    <message>
        <source>&amp;Inversion</source>
        <translation>&amp;Swap</translation>
    </message>
    <message>
        <source>Toutes les 5s</source>
        <translation>Every 5 seconds</translation>
    </message>
    <message>
        <source>Toutes les 10s</source>
        <translation>Every 10 seconds</translation>
    </message>
    <message>
        <source>Toutes les 15s</source>
        <translation>Every 15 seconds</translation>
    </message>
    <message>
        <source>Afficher le compteur</source>
        <translation>Show timer</translation>
    </message>
    <message>
        <source>&amp;Murs</source>
        <translation>Moving &amp;walls</translation>
    </message>
    <message>
        <source>Décalage</source>
        <translation>Movement</translation>
    </message>
    <message>
        <source>Aléatoire</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Régulier</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>&amp;Feu</source>
        <translation>&amp;Fire</translation>
    </message>
    <message>
        <source>il te reste %1 vie</source>
        <translation>Lives left: %1</translation>
    </message>
    <message>
        <source>il te reste %1 vies</source>
        <translation>Lives left: %1</translation>
    </message>
    <message>
        <source>Appuie sur Jouer pour passer au niveau %1 !</source>
        <translation>Press Play to go on to level %1!</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>The same in this language.</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Présentation</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Règles</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Tu veux vraiment aller faire quelque chose de plus nul que ce jeu ?</source>
        <translation>Do you really want to go and do something lamer than this game?</translation>
    </message>
    <message>
        <source>Mauvais joueur !</source>
        <translation>Sore loser!</translation>
    </message>
    <message>
        <source>Ce super jeu a été fait par Verdalon.</source>
        <translation>This awesome game was made by Verdalon.</translation>
    </message>
    <message>
        <source>C&apos;est bien fiston.</source>
        <translation>That&apos;s my boy.</translation>
    </message>
    <message>
        <source>Vive Zigzard 2 !</source>
        <translation>Long live Zigzard 2!</translation>
    </message>
    <message>
        <source>fin du jeu :</source>
        <translation>Round over:</translation>
    </message>
    <message>
        <source>Le joueur gagne :</source>
        <translation>You win:</translation>
    </message>
    <message>
        <source>C&apos;est la chance du débutant. Essaye au niveau difficile pour voir !</source>
        <translation>Beginner&apos;s luck. Try it on Very hard and see!</translation>
    </message>
    <message>
        <source>L&apos;ordinateur a encore gagné !</source>
        <translation>The computer wins again!</translation>
    </message>
    <message>
        <source>Le joueur bleu, qui a les fleches, gagne !</source>
        <translation>Blue, on the arrow keys, wins!</translation>
    </message>
    <message>
        <source>Le joueur vert, qui a les lettres, gagne !</source>
        <translation>Green, on the letter keys, wins!</translation>
    </message>
    <message>
        <source>Le joueur bleu gagne !</source>
        <extracomment>A two-player round won by the blue snake, played on keys the players chose or with a controller: no keys are named.</extracomment>
        <translation>Blue wins!</translation>
    </message>
    <message>
        <source>Le joueur vert gagne !</source>
        <extracomment>The same, won by the green snake.</extracomment>
        <translation>Green wins!</translation>
    </message>
    <message>
        <source>Toi ! Gagner ? Ca m&apos;étonnerais beaucoup ! Mais tu vas vite comprendre que tu n&apos;auras pas toujours autant de chance...</source>
        <translation>You? Winning? I very much doubt it! But you&apos;ll soon find out you won&apos;t always be this lucky...</translation>
    </message>
    <message>
        <source>L&apos;ordinateur a encore gagné ! Et oui !</source>
        <translation>The computer wins again! Oh yes!</translation>
    </message>
    <message>
        <source>Per      du :</source>
        <translation>Lo      st:</translation>
    </message>
    <message>
        <source>Comme c&apos;est dommage, tu as failli terminer le jeu !</source>
        <translation>What a shame, you nearly finished the game!</translation>
    </message>
    <message>
        <source>Bravo, tu as fini le jeu !</source>
        <translation>Well done, you&apos;ve finished the game!</translation>
    </message>
    <message>
        <source>Félicitations :</source>
        <translation>Congratulations:</translation>
    </message>
    <message>
        <source>Passage de niveau :</source>
        <translation>Next level:</translation>
    </message>
    <message>
        <source>Tant que votre serpent peut avancer, il va s&apos;aggrandir. Dès qu&apos;il est bloqué, sa queue va revenir vers vous et vous rétrécissez. Si elle arrive jusqu&apos;à votre tête, vous mourrez.<byte value="xd"/>Le but du jeu est donc de bloquer vos adversaires pour qu&apos;ils ne puissent plus avancer et qu&apos;ils meurent !<byte value="xd"/><byte value="xd"/>Options :<byte value="xd"/><byte value="xd"/>_ Dans le menu Terrain, choisissez un terrain, et les carrés noirs sont des murs : ils vous bloquent car vous ne pouvez pas les traverser.<byte value="xd"/><byte value="xd"/>_ Si vous activez le mode inversion, toutes les 5, 10 ou 15 s, votre serpent sera échangé avec un autre. C&apos;est une arme à double tranchant : vous pouvez etre bloqué et etre juste au point de mourir quand l&apos;ordi échange les serpents et que finalement ce soit l&apos;ordi qui meure. Mais cela peut arriver CONTRE vous :)<byte value="xd"/><byte value="xd"/>_ Le mode de changement de terrain permet de refaire les murs du terrain dans une nouvelle position aléatoire.<byte value="xd"/><byte value="xd"/>_ Si vous activez le mode feu, toutes les 5, 10 ou 15 s, une flamme apparaitra. Si vous l&apos;attrappez, vous etes invincibles pendant 5s et vous pouvez détruire les serpents adverses ou les murs.<byte value="xd"/><byte value="xd"/><byte value="xd"/>Tous les temps proposés sont réglables entre 5, 10 ou 15 s et vous pouvez afficher le chronomètres.</source>
        <translation>As long as your snake can keep moving, it grows. As soon as it is blocked, its tail comes back towards you and you shrink. If the tail reaches your head, you die.<byte value="xd"/>So the aim of the game is to block your opponents until they can&apos;t move any more and die!<byte value="xd"/><byte value="xd"/>Options:<byte value="xd"/><byte value="xd"/>_ In the Arena menu, choose an arena: the black squares are walls. They block you, as you can&apos;t go through them.<byte value="xd"/><byte value="xd"/>_ If you turn on swap mode, every 5, 10 or 15 s your snake is swapped with another one. It cuts both ways: you may be blocked and about to die when the computer swaps the snakes, and in the end it&apos;s the computer that dies. But it can happen AGAINST you too :)<byte value="xd"/><byte value="xd"/>_ Moving walls mode rebuilds the arena&apos;s walls in a new random position.<byte value="xd"/><byte value="xd"/>_ If you turn on fire mode, every 5, 10 or 15 s a flame appears. Catch it and you&apos;re invincible for 5 s: you can destroy the other snakes or the walls.<byte value="xd"/><byte value="xd"/><byte value="xd"/>All these times can be set to 5, 10 or 15 s, and you can show the timers.</translation>
    </message>
    <message>
        <source>Jusqu&apos;à huit serpents, un seul survivant — un jeu de Verdalon</source>
        <translation>Up to eight snakes, only one survivor — a game by Verdalon</translation>
    </message>
    <message>
        <source>&amp;Touches…</source>
        <translation>&amp;Keys…</translation>
    </message>
    <message>
        <source>Le vert a les touches %1,%2,%3 et %4</source>
        <translation>Green uses %1, %2, %3 and %4</translation>
    </message>
    <message>
        <source>Le bleu a les touches %1,%2,%3 et %4</source>
        <translation>Blue uses %1, %2, %3 and %4</translation>
    </message>
    <message>
        <source>Le bleu</source>
        <extracomment>A column&apos;s header in the keys dialog, over the blue snake&apos;s four keys (a header, not the start of a sentence).</extracomment>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Le vert</source>
        <extracomment>A column&apos;s header in the keys dialog, over the green snake&apos;s four keys.</extracomment>
        <translation>Green</translation>
    </message>
    <message>
        <source>Haut</source>
        <extracomment>A row&apos;s header in the keys dialog: the direction its keys steer a snake.</extracomment>
        <translation>Up</translation>
    </message>
    <message>
        <source>Gauche</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Bas</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Droite</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Touches</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Par défaut</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Manette débranchée</source>
        <translation>Controller unplugged</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le bleu vers le haut. Échap annule.</source>
        <extracomment>The player clicked blue&apos;s &quot;up&quot; in the keys dialog: the next key pressed steers the blue snake up. Escape gives up the choice.</extracomment>
        <translation>Press the new key that steers blue up. Escape cancels.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le bleu vers la gauche. Échap annule.</source>
        <translation>Press the new key that steers blue left. Escape cancels.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le bleu vers le bas. Échap annule.</source>
        <translation>Press the new key that steers blue down. Escape cancels.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le bleu vers la droite. Échap annule.</source>
        <translation>Press the new key that steers blue right. Escape cancels.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le vert vers le haut. Échap annule.</source>
        <extracomment>The same for the green snake.</extracomment>
        <translation>Press the new key that steers green up. Escape cancels.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le vert vers la gauche. Échap annule.</source>
        <translation>Press the new key that steers green left. Escape cancels.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le vert vers le bas. Échap annule.</source>
        <translation>Press the new key that steers green down. Escape cancels.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le vert vers la droite. Échap annule.</source>
        <translation>Press the new key that steers green right. Escape cancels.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le bleu vers le haut : les deux touches sont échangées.</source>
        <extracomment>The key just chosen (%1, its name, such as &quot;K&quot;) already steered the blue snake up: it now does what the key it replaces did, and the other way round.</extracomment>
        <translation>%1 already steered blue up: the two keys are swapped.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le bleu vers la gauche : les deux touches sont échangées.</source>
        <translation>%1 already steered blue left: the two keys are swapped.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le bleu vers le bas : les deux touches sont échangées.</source>
        <translation>%1 already steered blue down: the two keys are swapped.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le bleu vers la droite : les deux touches sont échangées.</source>
        <translation>%1 already steered blue right: the two keys are swapped.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le vert vers le haut : les deux touches sont échangées.</source>
        <extracomment>The same for the green snake.</extracomment>
        <translation>%1 already steered green up: the two keys are swapped.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le vert vers la gauche : les deux touches sont échangées.</source>
        <translation>%1 already steered green left: the two keys are swapped.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le vert vers le bas : les deux touches sont échangées.</source>
        <translation>%1 already steered green down: the two keys are swapped.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le vert vers la droite : les deux touches sont échangées.</source>
        <translation>%1 already steered green right: the two keys are swapped.</translation>
    </message>
    <message>
        <source>Cette version du jeu ne gère pas les manettes : seul le clavier dirige.</source>
        <extracomment>Below the keys: the game was built without controller support.</extracomment>
        <translation>This build of the game has no controller support: only the keyboard steers.</translation>
    </message>
    <message>
        <source>Les manettes ne peuvent pas marcher : il manque SDL 2 (paquet libsdl2-2.0-0).</source>
        <extracomment>Below the keys: a controller is plugged in, but the library that reads controllers (SDL 2, Debian&apos;s package libsdl2-2.0-0) is not installed.</extracomment>
        <translation>Controllers cannot work: SDL 2 is missing (package libsdl2-2.0-0).</translation>
    </message>
    <message>
        <source>Les manettes ne peuvent pas marcher : SDL 2 est trop ancien (il faut la version 2.24 ou plus récente).</source>
        <extracomment>Below the keys: the installed SDL 2 is older than the game needs.</extracomment>
        <translation>Controllers cannot work: SDL 2 is too old (version 2.24 or later is needed).</translation>
    </message>
    <message>
        <source>Les manettes ne peuvent pas marcher : SDL 2 n&apos;a pas pu démarrer.</source>
        <extracomment>Below the keys: SDL 2 is there but failed to start.</extracomment>
        <translation>Controllers cannot work: SDL 2 could not start.</translation>
    </message>
    <message>
        <source>Les manettes ne peuvent pas marcher : le système a refusé ce qu&apos;il leur faut.</source>
        <extracomment>Below the keys: the system refused the game what it needs to read controllers (a rare fault of the system, not of the player).</extracomment>
        <translation>Controllers cannot work: the system refused what they need.</translation>
    </message>
    <message>
        <source>Une manette est branchée, mais tu n&apos;as pas le droit de la lire (%1) : ton compte doit faire partie du groupe « input ».</source>
        <extracomment>%1 is the controller&apos;s device file, such as /dev/input/js0; &quot;input&quot; is the name of the system&apos;s group, to keep as it is.</extracomment>
        <translation>A controller is plugged in, but you may not read it (%1): your account must be in the group “input”.</translation>
    </message>
    <message>
        <source>Manette du bleu : %1</source>
        <extracomment>Below the keys: the name of the controller that steers the blue snake, as its maker calls it (such as &quot;Xbox 360 Controller&quot;).</extracomment>
        <translation>Blue&apos;s controller: %1</translation>
    </message>
    <message>
        <source>Manette du vert : %1</source>
        <extracomment>The same for the green snake.</extracomment>
        <translation>Green&apos;s controller: %1</translation>
    </message>
    <message>
        <source>Aucune manette n&apos;est branchée. La première que tu branches dirige le bleu, la deuxième le vert.</source>
        <extracomment>Below the keys, when no controller is plugged in.</extracomment>
        <translation>No controller is plugged in. The first one you plug in steers blue, the second green.</translation>
    </message>
    <message>
        <source>Clique sur une direction, puis appuie sur la nouvelle touche. Échap met toujours en pause.</source>
        <extracomment>Below the keys, while no direction waits for its key.</extracomment>
        <translation>Click a direction, then press the new key. Escape always pauses.</translation>
    </message>
    <message>
        <source>Entrée et Échap ne peuvent pas diriger un serpent. Choisis une autre touche.</source>
        <extracomment>Return and Escape work the keys dialog (and Escape pauses a round): they are refused.</extracomment>
        <translation>Return and Escape cannot steer a snake. Choose another key.</translation>
    </message>
    <message>
        <source>Une touche de modification ou de verrouillage (Maj, Ctrl, Alt, Verr. Maj…) ne peut pas servir seule. Choisis une autre touche.</source>
        <extracomment>Refused: Shift, Ctrl, Alt, AltGr, the Windows key, Caps Lock, Num Lock, Scroll Lock.</extracomment>
        <translation>A modifier or lock key (Shift, Ctrl, Alt, Caps Lock…) cannot steer on its own. Choose another key.</translation>
    </message>
    <message>
        <source>Cette touche ne tape rien sur ce clavier. Choisis une autre touche.</source>
        <extracomment>Refused: a key to which the keyboard&apos;s layout gives nothing to type.</extracomment>
        <translation>This key types nothing on this keyboard. Choose another key.</translation>
    </message>
    <message>
        <source>La manette du joueur bleu a été débranchée : la partie est en pause. Rebranche-la ou branches-en une autre, puis appuie sur Reprendre.</source>
        <extracomment>A controller was unplugged during a round; &quot;Reprendre&quot; is the main window&apos;s button that resumes the round: name it as that button reads.</extracomment>
        <translation>Blue&apos;s controller was unplugged: the game is paused. Plug it back in or plug in another one, then press Resume.</translation>
    </message>
    <message>
        <source>La manette du joueur vert a été débranchée : la partie est en pause. Rebranche-la ou branches-en une autre, puis appuie sur Reprendre.</source>
        <translation>Green&apos;s controller was unplugged: the game is paused. Plug it back in or plug in another one, then press Resume.</translation>
    </message>
    <message>
        <source>%1 est un dossier, pas un fichier de réglages : le jeu n&apos;y touche pas, et tes choix ne seront pas gardés.</source>
        <translation>%1 is a folder, not a settings file: the game leaves it alone, and your choices will not be kept.</translation>
    </message>
    <message>
        <source>Le jeu ne peut pas lire %1 : il le laisse tel quel, et tes choix ne seront pas gardés.</source>
        <translation>The game cannot read %1: it leaves the file as it is, and your choices will not be kept.</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un fichier de réglages que le jeu sait lire : il le laisse tel quel, et tes choix ne seront pas gardés.</source>
        <translation>%1 is not a settings file the game can read: it leaves the file as it is, and your choices will not be kept.</translation>
    </message>
    <message>
        <source>Le disque où se trouve %1 est plein : tes choix servent jusqu&apos;à ce que tu quittes le jeu, mais ne seront pas gardés.</source>
        <translation>The disk holding %1 is full: your choices work until you quit the game, but will not be kept.</translation>
    </message>
    <message>
        <source>Le jeu ne peut pas écrire %1 : tes choix servent jusqu&apos;à ce que tu quittes le jeu, mais ne seront pas gardés.</source>
        <translation>The game cannot write %1: your choices work until you quit the game, but will not be kept.</translation>
    </message>
    <message>
        <source>Réglages de &amp;départ</source>
        <translation>&amp;Default settings</translation>
    </message>
</context>
</TS>
