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
        <translation>Blue</translation>
    </message>
    <message>
        <source>Le vert</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Haut</source>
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
        <source>Cliquez sur une direction, puis appuyez sur sa touche. Échap met toujours en pause.</source>
        <translation>Click a direction, then press its key. Escape always pauses.</translation>
    </message>
    <message>
        <source>Entrée et Échap servent à cette fenêtre. Choisissez une autre touche.</source>
        <translation>Return and Escape work this window. Choose another key.</translation>
    </message>
    <message>
        <source>Une touche de modification seule ne peut pas servir. Choisissez une autre touche.</source>
        <translation>A modifier key alone cannot steer. Choose another key.</translation>
    </message>
    <message>
        <source>Cette touche ne tape rien sur ce clavier. Choisissez une autre touche.</source>
        <translation>This key types nothing on this keyboard. Choose another key.</translation>
    </message>
    <message>
        <source>Appuyez sur la nouvelle touche : %1, %2. Échap annule.</source>
        <translation>Press the new key for: %1, %2. Escape cancels.</translation>
    </message>
    <message>
        <source>La manette du joueur bleu a été débranchée : la partie est en pause. Rebranchez-la ou branchez-en une autre, puis reprenez.</source>
        <translation>Blue&apos;s controller was unplugged: the game is paused. Plug it back in or plug in another one, then resume.</translation>
    </message>
    <message>
        <source>La manette du joueur vert a été débranchée : la partie est en pause. Rebranchez-la ou branchez-en une autre, puis reprenez.</source>
        <translation>Green&apos;s controller was unplugged: the game is paused. Plug it back in or plug in another one, then resume.</translation>
    </message>
    <message>
        <source>Manette débranchée</source>
        <translation>Controller unplugged</translation>
    </message>
    <message>
        <source>%1 servait déjà (%2, %3) : les deux touches sont échangées.</source>
        <translation>%1 was already in use (%2, %3): the two keys are swapped.</translation>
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
