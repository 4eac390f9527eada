<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="fr">
<context>
    <name>zz</name>
    <message>
        <source>Jouer</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Reprendre</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>rapide                                                                   lent</source>
        <translation>schnell                                                                   langsam</translation>
    </message>
    <message>
        <source>Mode Inversion Actif</source>
        <translation>Tauschmodus</translation>
    </message>
    <message>
        <source>Mode Murs Actif</source>
        <translation>Wandermauern</translation>
    </message>
    <message>
        <source>Mode feu Actif</source>
        <translation>Feuermodus</translation>
    </message>
    <message>
        <source>Le vert a les touches Q,S,D et Z</source>
        <translation>Grün spielt mit Q, S, D, Z</translation>
    </message>
    <message>
        <source>Le bleu a les fleches</source>
        <translation>Blau spielt mit den Pfeiltasten</translation>
    </message>
    <message>
        <source>1 joueur</source>
        <translation>1 Spieler</translation>
    </message>
    <message>
        <source>2 joueurs</source>
        <translation>2 Spieler</translation>
    </message>
    <message>
        <source>&amp;Partie</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Nouvelle Partie</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Règles</source>
        <translation>&amp;Regeln</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Terrain</source>
        <translation>Spiel&amp;feld</translation>
    </message>
    <message>
        <source>Sans murs</source>
        <translation>Ohne Mauern</translation>
    </message>
    <message>
        <source>Damier</source>
        <translation>Schachbrett</translation>
    </message>
    <message>
        <source>Carré</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Croix</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>&amp;Niveau</source>
        <translation>Sch&amp;wierigkeit</translation>
    </message>
    <message>
        <source>Facile</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Tres difficile</source>
        <translation>Sehr schwer</translation>
    </message>
    <message>
        <source>Bizarre</source>
        <translation>Verrückt</translation>
    </message>
    <message>
        <source>&amp;Modes</source>
        <translation>&amp;Modi</translation>
    </message>
    <message>
        <source>&amp;Inversion</source>
        <translation>&amp;Tausch</translation>
    </message>
    <message>
        <source>Toutes les 5s</source>
        <translation>Alle 5 Sekunden</translation>
    </message>
    <message>
        <source>Toutes les 10s</source>
        <translation>Alle 10 Sekunden</translation>
    </message>
    <message>
        <source>Toutes les 15s</source>
        <translation>Alle 15 Sekunden</translation>
    </message>
    <message>
        <source>Afficher le compteur</source>
        <translation>Zeit anzeigen</translation>
    </message>
    <message>
        <source>&amp;Murs</source>
        <translation>&amp;Wandermauern</translation>
    </message>
    <message>
        <source>Décalage</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Aléatoire</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Régulier</source>
        <translation>Gleichmäßig</translation>
    </message>
    <message>
        <source>&amp;Feu</source>
        <translation>&amp;Feuer</translation>
    </message>
    <message>
        <source>il te reste %1 vie</source>
        <translation>Leben übrig: %1</translation>
    </message>
    <message>
        <source>il te reste %1 vies</source>
        <translation>Leben übrig: %1</translation>
    </message>
    <message>
        <source>Appuie sur Jouer pour passer au niveau %1 !</source>
        <translation>Drück auf „Spielen“ – weiter geht&apos;s mit Level %1!</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>The same in this language.</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Présentation</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Règles</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Tu veux vraiment aller faire quelque chose de plus nul que ce jeu ?</source>
        <translation>Willst du echt schon los und was machen, das noch lahmer ist als dieses Spiel?</translation>
    </message>
    <message>
        <source>Mauvais joueur !</source>
        <translation>Schlechter Verlierer!</translation>
    </message>
    <message>
        <source>Ce super jeu a été fait par Verdalon.</source>
        <translation>Dieses Superspiel hat Verdalon gemacht.</translation>
    </message>
    <message>
        <source>C&apos;est bien fiston.</source>
        <translation>So ist&apos;s brav, mein Junge.</translation>
    </message>
    <message>
        <source>Vive Zigzard 2 !</source>
        <translation>Es lebe Zigzard 2!</translation>
    </message>
    <message>
        <source>fin du jeu :</source>
        <translation>Runde vorbei:</translation>
    </message>
    <message>
        <source>Le joueur gagne :</source>
        <translation>Du gewinnst:</translation>
    </message>
    <message>
        <source>C&apos;est la chance du débutant. Essaye au niveau difficile pour voir !</source>
        <translation>Anfängerglück. Versuch&apos;s mal auf Sehr schwer!</translation>
    </message>
    <message>
        <source>L&apos;ordinateur a encore gagné !</source>
        <translation>Der Computer hat schon wieder gewonnen!</translation>
    </message>
    <message>
        <source>Le joueur bleu, qui a les fleches, gagne !</source>
        <translation>Blau mit den Pfeiltasten gewinnt!</translation>
    </message>
    <message>
        <source>Le joueur vert, qui a les lettres, gagne !</source>
        <translation>Grün mit den Buchstabentasten gewinnt!</translation>
    </message>
    <message>
        <source>Le joueur bleu gagne !</source>
        <extracomment>A two-player round won by the blue snake, played on keys the players chose or with a controller: no keys are named.</extracomment>
        <translation>Blau gewinnt!</translation>
    </message>
    <message>
        <source>Le joueur vert gagne !</source>
        <extracomment>The same, won by the green snake.</extracomment>
        <translation>Grün gewinnt!</translation>
    </message>
    <message>
        <source>Toi ! Gagner ? Ca m&apos;étonnerais beaucoup ! Mais tu vas vite comprendre que tu n&apos;auras pas toujours autant de chance...</source>
        <translation>Du? Gewinnen? Das glaub ich kaum! Aber du wirst schnell merken, dass du nicht immer so viel Glück hast...</translation>
    </message>
    <message>
        <source>L&apos;ordinateur a encore gagné ! Et oui !</source>
        <translation>Der Computer hat schon wieder gewonnen! Tja!</translation>
    </message>
    <message>
        <source>Per      du :</source>
        <translation>Ver      loren:</translation>
    </message>
    <message>
        <source>Comme c&apos;est dommage, tu as failli terminer le jeu !</source>
        <translation>Wie schade, fast hättest du das Spiel geschafft!</translation>
    </message>
    <message>
        <source>Bravo, tu as fini le jeu !</source>
        <translation>Bravo, du hast das Spiel durchgespielt!</translation>
    </message>
    <message>
        <source>Félicitations :</source>
        <translation>Glückwunsch:</translation>
    </message>
    <message>
        <source>Passage de niveau :</source>
        <translation>Nächstes Level:</translation>
    </message>
    <message>
        <source>Tant que votre serpent peut avancer, il va s&apos;aggrandir. Dès qu&apos;il est bloqué, sa queue va revenir vers vous et vous rétrécissez. Si elle arrive jusqu&apos;à votre tête, vous mourrez.<byte value="xd"/>Le but du jeu est donc de bloquer vos adversaires pour qu&apos;ils ne puissent plus avancer et qu&apos;ils meurent !<byte value="xd"/><byte value="xd"/>Options :<byte value="xd"/><byte value="xd"/>_ Dans le menu Terrain, choisissez un terrain, et les carrés noirs sont des murs : ils vous bloquent car vous ne pouvez pas les traverser.<byte value="xd"/><byte value="xd"/>_ Si vous activez le mode inversion, toutes les 5, 10 ou 15 s, votre serpent sera échangé avec un autre. C&apos;est une arme à double tranchant : vous pouvez etre bloqué et etre juste au point de mourir quand l&apos;ordi échange les serpents et que finalement ce soit l&apos;ordi qui meure. Mais cela peut arriver CONTRE vous :)<byte value="xd"/><byte value="xd"/>_ Le mode de changement de terrain permet de refaire les murs du terrain dans une nouvelle position aléatoire.<byte value="xd"/><byte value="xd"/>_ Si vous activez le mode feu, toutes les 5, 10 ou 15 s, une flamme apparaitra. Si vous l&apos;attrappez, vous etes invincibles pendant 5s et vous pouvez détruire les serpents adverses ou les murs.<byte value="xd"/><byte value="xd"/><byte value="xd"/>Tous les temps proposés sont réglables entre 5, 10 ou 15 s et vous pouvez afficher le chronomètres.</source>
        <translation>Solange deine Schlange weiterkommt, wächst sie. Sobald sie blockiert ist, zieht sich ihr Schwanz zum Kopf hin zurück und du schrumpfst. Erreicht er deinen Kopf, bist du tot.<byte value="xd"/>Ziel des Spiels ist also, deine Gegner so einzuschließen, dass sie nicht mehr weiterkommen und sterben!<byte value="xd"/><byte value="xd"/>Optionen:<byte value="xd"/><byte value="xd"/>_ Wähl im Menü „Spielfeld“ eins aus: Die schwarzen Felder sind Mauern. Sie blockieren dich, denn durch sie kommst du nicht hindurch.<byte value="xd"/><byte value="xd"/>_ Schaltest du den Tauschmodus ein, wird deine Schlange alle 5, 10 oder 15 s mit einer anderen vertauscht. Das ist ein zweischneidiges Schwert: Vielleicht steckst du fest und bist kurz vorm Sterben, da tauscht der Computer die Schlangen, und am Ende stirbt der Computer. Das kann sich aber auch GEGEN dich wenden :)<byte value="xd"/><byte value="xd"/>_ Der Wandermauer-Modus baut die Mauern des Spielfelds an einer neuen, zufälligen Stelle wieder auf.<byte value="xd"/><byte value="xd"/>_ Schaltest du den Feuermodus ein, erscheint alle 5, 10 oder 15 s eine Flamme. Schnapp sie dir, und du bist 5 s lang unbesiegbar: Du kannst die gegnerischen Schlangen oder die Mauern zerstören.<byte value="xd"/><byte value="xd"/><byte value="xd"/>Alle diese Zeiten lassen sich auf 5, 10 oder 15 s einstellen, und du kannst sie dir anzeigen lassen.</translation>
    </message>
    <message>
        <source>Jusqu&apos;à huit serpents, un seul survivant — un jeu de Verdalon</source>
        <translation>Bis zu acht Schlangen, eine überlebt – ein Spiel von Verdalon</translation>
    </message>
    <message>
        <source>&amp;Touches…</source>
        <translation>&amp;Tasten…</translation>
    </message>
    <message>
        <source>Le vert a les touches %1,%2,%3 et %4</source>
        <translation>Grün spielt mit %1, %2, %3, %4</translation>
    </message>
    <message>
        <source>Le bleu a les touches %1,%2,%3 et %4</source>
        <translation>Blau spielt mit %1, %2, %3, %4</translation>
    </message>
    <message>
        <source>Le bleu</source>
        <extracomment>A column&apos;s header in the keys dialog, over the blue snake&apos;s four keys (a header, not the start of a sentence).</extracomment>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Le vert</source>
        <extracomment>A column&apos;s header in the keys dialog, over the green snake&apos;s four keys.</extracomment>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Haut</source>
        <extracomment>A row&apos;s header in the keys dialog: the direction its keys steer a snake.</extracomment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Gauche</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Bas</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Droite</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Touches</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Par défaut</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Manette débranchée</source>
        <translation>Controller getrennt</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le bleu vers le haut. Échap annule.</source>
        <extracomment>The player clicked blue&apos;s &quot;up&quot; in the keys dialog: the next key pressed steers the blue snake up. Escape gives up the choice.</extracomment>
        <translation>Drück die neue Taste, die Blau nach oben lenkt. Esc bricht ab.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le bleu vers la gauche. Échap annule.</source>
        <translation>Drück die neue Taste, die Blau nach links lenkt. Esc bricht ab.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le bleu vers le bas. Échap annule.</source>
        <translation>Drück die neue Taste, die Blau nach unten lenkt. Esc bricht ab.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le bleu vers la droite. Échap annule.</source>
        <translation>Drück die neue Taste, die Blau nach rechts lenkt. Esc bricht ab.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le vert vers le haut. Échap annule.</source>
        <extracomment>The same for the green snake.</extracomment>
        <translation>Drück die neue Taste, die Grün nach oben lenkt. Esc bricht ab.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le vert vers la gauche. Échap annule.</source>
        <translation>Drück die neue Taste, die Grün nach links lenkt. Esc bricht ab.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le vert vers le bas. Échap annule.</source>
        <translation>Drück die neue Taste, die Grün nach unten lenkt. Esc bricht ab.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le vert vers la droite. Échap annule.</source>
        <translation>Drück die neue Taste, die Grün nach rechts lenkt. Esc bricht ab.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le bleu vers le haut : les deux touches sont échangées.</source>
        <extracomment>The key just chosen (%1, its name, such as &quot;K&quot;) already steered the blue snake up: it now does what the key it replaces did, and the other way round.</extracomment>
        <translation>%1 lenkte schon Blau nach oben: Die beiden Tasten sind jetzt getauscht.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le bleu vers la gauche : les deux touches sont échangées.</source>
        <translation>%1 lenkte schon Blau nach links: Die beiden Tasten sind jetzt getauscht.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le bleu vers le bas : les deux touches sont échangées.</source>
        <translation>%1 lenkte schon Blau nach unten: Die beiden Tasten sind jetzt getauscht.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le bleu vers la droite : les deux touches sont échangées.</source>
        <translation>%1 lenkte schon Blau nach rechts: Die beiden Tasten sind jetzt getauscht.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le vert vers le haut : les deux touches sont échangées.</source>
        <extracomment>The same for the green snake.</extracomment>
        <translation>%1 lenkte schon Grün nach oben: Die beiden Tasten sind jetzt getauscht.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le vert vers la gauche : les deux touches sont échangées.</source>
        <translation>%1 lenkte schon Grün nach links: Die beiden Tasten sind jetzt getauscht.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le vert vers le bas : les deux touches sont échangées.</source>
        <translation>%1 lenkte schon Grün nach unten: Die beiden Tasten sind jetzt getauscht.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le vert vers la droite : les deux touches sont échangées.</source>
        <translation>%1 lenkte schon Grün nach rechts: Die beiden Tasten sind jetzt getauscht.</translation>
    </message>
    <message>
        <source>Cette version du jeu ne gère pas les manettes : seul le clavier dirige.</source>
        <extracomment>Below the keys: the game was built without controller support.</extracomment>
        <translation>Diese Version des Spiels unterstützt keine Controller: Gesteuert wird nur mit der Tastatur.</translation>
    </message>
    <message>
        <source>Les manettes ne peuvent pas marcher : il manque SDL 2 (paquet libsdl2-2.0-0).</source>
        <extracomment>Below the keys: a controller is plugged in, but the library that reads controllers (SDL 2, Debian&apos;s package libsdl2-2.0-0) is not installed.</extracomment>
        <translation>Controller funktionieren nicht: SDL 2 fehlt (Paket libsdl2-2.0-0).</translation>
    </message>
    <message>
        <source>Les manettes ne peuvent pas marcher : SDL 2 est trop ancien (il faut la version 2.24 ou plus récente).</source>
        <extracomment>Below the keys: the installed SDL 2 is older than the game needs.</extracomment>
        <translation>Controller funktionieren nicht: SDL 2 ist zu alt (nötig ist Version 2.24 oder neuer).</translation>
    </message>
    <message>
        <source>Les manettes ne peuvent pas marcher : SDL 2 n&apos;a pas pu démarrer.</source>
        <extracomment>Below the keys: SDL 2 is there but failed to start.</extracomment>
        <translation>Controller funktionieren nicht: SDL 2 ließ sich nicht starten.</translation>
    </message>
    <message>
        <source>Les manettes ne peuvent pas marcher : le système a refusé ce qu&apos;il leur faut.</source>
        <extracomment>Below the keys: the system refused the game what it needs to read controllers (a rare fault of the system, not of the player).</extracomment>
        <translation>Controller funktionieren nicht: Das System verweigert, was sie brauchen.</translation>
    </message>
    <message>
        <source>Une manette est branchée, mais tu n&apos;as pas le droit de la lire (%1) : ton compte doit faire partie du groupe « input ».</source>
        <extracomment>%1 is the controller&apos;s device file, such as /dev/input/js0; &quot;input&quot; is the name of the system&apos;s group, to keep as it is.</extracomment>
        <translation>Ein Controller ist angeschlossen, aber du darfst ihn nicht lesen (%1): Dein Konto muss zur Gruppe „input“ gehören.</translation>
    </message>
    <message>
        <source>Manette du bleu : %1</source>
        <extracomment>Below the keys: the name of the controller that steers the blue snake, as its maker calls it (such as &quot;Xbox 360 Controller&quot;).</extracomment>
        <translation>Controller von Blau: %1</translation>
    </message>
    <message>
        <source>Manette du vert : %1</source>
        <extracomment>The same for the green snake.</extracomment>
        <translation>Controller von Grün: %1</translation>
    </message>
    <message>
        <source>Aucune manette n&apos;est branchée. La première que tu branches dirige le bleu, la deuxième le vert.</source>
        <extracomment>Below the keys, when no controller is plugged in.</extracomment>
        <translation>Kein Controller angeschlossen. Der erste, den du anschließt, steuert Blau, der zweite Grün.</translation>
    </message>
    <message>
        <source>Clique sur une direction, puis appuie sur la nouvelle touche. Échap met toujours en pause.</source>
        <extracomment>Below the keys, while no direction waits for its key.</extracomment>
        <translation>Klick auf eine Richtung und drück dann die neue Taste. Esc pausiert immer das Spiel.</translation>
    </message>
    <message>
        <source>Entrée et Échap ne peuvent pas diriger un serpent. Choisis une autre touche.</source>
        <extracomment>Return and Escape work the keys dialog (and Escape pauses a round): they are refused.</extracomment>
        <translation>Mit Eingabe und Esc kannst du keine Schlange steuern. Wähl eine andere Taste.</translation>
    </message>
    <message>
        <source>Une touche de modification ou de verrouillage (Maj, Ctrl, Alt, Verr. Maj…) ne peut pas servir seule. Choisis une autre touche.</source>
        <extracomment>Refused: Shift, Ctrl, Alt, AltGr, the Windows key, Caps Lock, Num Lock, Scroll Lock.</extracomment>
        <translation>Sondertasten wie Umschalt, Strg, Alt, AltGr, Win oder die Feststelltaste gehen nicht allein. Wähl eine andere Taste.</translation>
    </message>
    <message>
        <source>Cette touche ne tape rien sur ce clavier. Choisis une autre touche.</source>
        <extracomment>Refused: a key to which the keyboard&apos;s layout gives nothing to type.</extracomment>
        <translation>Diese Taste ist auf dieser Tastatur nicht belegt. Wähl eine andere Taste.</translation>
    </message>
    <message>
        <source>La manette du joueur bleu a été débranchée : la partie est en pause. Rebranche-la ou branches-en une autre, puis appuie sur Reprendre.</source>
        <extracomment>A controller was unplugged during a round; &quot;Reprendre&quot; is the main window&apos;s button that resumes the round: name it as that button reads.</extracomment>
        <translation>Der Controller von Blau wurde getrennt: Das Spiel ist pausiert. Steck ihn wieder ein oder schließ einen anderen an und drück dann auf „Weiter“.</translation>
    </message>
    <message>
        <source>La manette du joueur vert a été débranchée : la partie est en pause. Rebranche-la ou branches-en une autre, puis appuie sur Reprendre.</source>
        <translation>Der Controller von Grün wurde getrennt: Das Spiel ist pausiert. Steck ihn wieder ein oder schließ einen anderen an und drück dann auf „Weiter“.</translation>
    </message>
    <message>
        <source>%1 est un dossier, pas un fichier de réglages : le jeu n&apos;y touche pas, et tes choix ne seront pas gardés.</source>
        <translation>%1 ist ein Ordner, keine Einstellungsdatei: Das Spiel rührt ihn nicht an, und deine Einstellungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Le jeu ne peut pas lire %1 : il le laisse tel quel, et tes choix ne seront pas gardés.</source>
        <translation>Das Spiel kann %1 nicht lesen: Es lässt die Datei, wie sie ist, und deine Einstellungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un fichier de réglages que le jeu sait lire : il le laisse tel quel, et tes choix ne seront pas gardés.</source>
        <translation>%1 ist keine Einstellungsdatei, die das Spiel lesen kann: Es lässt sie, wie sie ist, und deine Einstellungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Le disque où se trouve %1 est plein : tes choix servent jusqu&apos;à ce que tu quittes le jeu, mais ne seront pas gardés.</source>
        <translation>Der Datenträger mit %1 ist voll: Deine Einstellungen gelten, bis du das Spiel beendest, werden aber nicht gespeichert.</translation>
    </message>
    <message>
        <source>Le jeu ne peut pas écrire %1 : tes choix servent jusqu&apos;à ce que tu quittes le jeu, mais ne seront pas gardés.</source>
        <translation>Das Spiel kann %1 nicht schreiben: Deine Einstellungen gelten, bis du das Spiel beendest, werden aber nicht gespeichert.</translation>
    </message>
    <message>
        <source>Réglages de &amp;départ</source>
        <translation>&amp;Grundeinstellungen</translation>
    </message>
</context>
</TS>
