<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="fr">
<context>
    <name>zz</name>
    <message>
        <source>Jouer</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Reprendre</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>rapide                                                                   lent</source>
        <translation>rápido                                                                   lento</translation>
    </message>
    <message>
        <source>Mode Inversion Actif</source>
        <translation>Modo intercambio</translation>
    </message>
    <message>
        <source>Mode Murs Actif</source>
        <translation>Muros móviles</translation>
    </message>
    <message>
        <source>Mode feu Actif</source>
        <translation>Modo fuego</translation>
    </message>
    <message>
        <source>Le vert a les touches Q,S,D et Z</source>
        <translation>El verde usa Q, S, D y Z</translation>
    </message>
    <message>
        <source>Le bleu a les fleches</source>
        <translation>El azul usa las flechas</translation>
    </message>
    <message>
        <source>1 joueur</source>
        <translation>Tú solo</translation>
    </message>
    <message>
        <source>2 joueurs</source>
        <translation>Para dos</translation>
    </message>
    <message>
        <source>&amp;Partie</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;Nouvelle Partie</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Règles</source>
        <translation>&amp;Reglas</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Terrain</source>
        <translation>&amp;Escenario</translation>
    </message>
    <message>
        <source>Sans murs</source>
        <translation>Sin muros</translation>
    </message>
    <message>
        <source>Damier</source>
        <translation>Damero</translation>
    </message>
    <message>
        <source>Carré</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Croix</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>&amp;Niveau</source>
        <translation>&amp;Dificultad</translation>
    </message>
    <message>
        <source>Facile</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Tres difficile</source>
        <translation>Muy difícil</translation>
    </message>
    <message>
        <source>Bizarre</source>
        <translation>Raro</translation>
    </message>
    <message>
        <source>&amp;Modes</source>
        <translation>&amp;Modos</translation>
    </message>
    <message>
        <source>&amp;Inversion</source>
        <translation>&amp;Intercambio</translation>
    </message>
    <message>
        <source>Toutes les 5s</source>
        <translation>Cada 5 segundos</translation>
    </message>
    <message>
        <source>Toutes les 10s</source>
        <translation>Cada 10 segundos</translation>
    </message>
    <message>
        <source>Toutes les 15s</source>
        <translation>Cada 15 segundos</translation>
    </message>
    <message>
        <source>Afficher le compteur</source>
        <translation>Mostrar cronómetro</translation>
    </message>
    <message>
        <source>&amp;Murs</source>
        <translation>Muros &amp;móviles</translation>
    </message>
    <message>
        <source>Décalage</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Aléatoire</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Régulier</source>
        <translation>Uniforme</translation>
    </message>
    <message>
        <source>&amp;Feu</source>
        <translation>&amp;Fuego</translation>
    </message>
    <message>
        <source>il te reste %1 vie</source>
        <translation>Vidas: %1</translation>
    </message>
    <message>
        <source>il te reste %1 vies</source>
        <translation>Vidas: %1</translation>
    </message>
    <message>
        <source>Appuie sur Jouer pour passer au niveau %1 !</source>
        <translation>¡Pulsa Jugar para pasar al nivel %1!</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translatorcomment>The same in this language.</translatorcomment>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Présentation</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Règles</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Tu veux vraiment aller faire quelque chose de plus nul que ce jeu ?</source>
        <translation>¿De verdad quieres irte a hacer algo todavía más cutre que este juego?</translation>
    </message>
    <message>
        <source>Mauvais joueur !</source>
        <translation>¡Mal perdedor!</translation>
    </message>
    <message>
        <source>Ce super jeu a été fait par Verdalon.</source>
        <translation>Este juegazo lo ha hecho Verdalon.</translation>
    </message>
    <message>
        <source>C&apos;est bien fiston.</source>
        <translation>Así me gusta, chaval.</translation>
    </message>
    <message>
        <source>Vive Zigzard 2 !</source>
        <translation>¡Viva Zigzard 2!</translation>
    </message>
    <message>
        <source>fin du jeu :</source>
        <translation>Fin de la ronda:</translation>
    </message>
    <message>
        <source>Le joueur gagne :</source>
        <translation>Has ganado:</translation>
    </message>
    <message>
        <source>C&apos;est la chance du débutant. Essaye au niveau difficile pour voir !</source>
        <translation>Suerte de principiante. ¡Prueba en Muy difícil, a ver si puedes!</translation>
    </message>
    <message>
        <source>L&apos;ordinateur a encore gagné !</source>
        <translation>¡El ordenador ha vuelto a ganar!</translation>
    </message>
    <message>
        <source>Le joueur bleu, qui a les fleches, gagne !</source>
        <translation>¡Gana el azul, el de las flechas!</translation>
    </message>
    <message>
        <source>Le joueur vert, qui a les lettres, gagne !</source>
        <translation>¡Gana el verde, el de las letras!</translation>
    </message>
    <message>
        <source>Le joueur bleu gagne !</source>
        <extracomment>A two-player round won by the blue snake, played on keys the players chose or with a controller: no keys are named.</extracomment>
        <translation>¡Gana el azul!</translation>
    </message>
    <message>
        <source>Le joueur vert gagne !</source>
        <extracomment>The same, won by the green snake.</extracomment>
        <translation>¡Gana el verde!</translation>
    </message>
    <message>
        <source>Toi ! Gagner ? Ca m&apos;étonnerais beaucoup ! Mais tu vas vite comprendre que tu n&apos;auras pas toujours autant de chance...</source>
        <translation>¿Tú? ¿Ganar? ¡Lo dudo mucho! Pero pronto verás que no siempre vas a tener tanta suerte...</translation>
    </message>
    <message>
        <source>L&apos;ordinateur a encore gagné ! Et oui !</source>
        <translation>¡El ordenador ha vuelto a ganar! ¡Pues sí!</translation>
    </message>
    <message>
        <source>Per      du :</source>
        <translation>Per      dido:</translation>
    </message>
    <message>
        <source>Comme c&apos;est dommage, tu as failli terminer le jeu !</source>
        <translation>¡Qué pena, casi te pasas el juego!</translation>
    </message>
    <message>
        <source>Bravo, tu as fini le jeu !</source>
        <translation>¡Bravo, te has pasado el juego!</translation>
    </message>
    <message>
        <source>Félicitations :</source>
        <translation>Enhorabuena:</translation>
    </message>
    <message>
        <source>Passage de niveau :</source>
        <translation>Nivel superado:</translation>
    </message>
    <message>
        <source>Tant que votre serpent peut avancer, il va s&apos;aggrandir. Dès qu&apos;il est bloqué, sa queue va revenir vers vous et vous rétrécissez. Si elle arrive jusqu&apos;à votre tête, vous mourrez.<byte value="xd"/>Le but du jeu est donc de bloquer vos adversaires pour qu&apos;ils ne puissent plus avancer et qu&apos;ils meurent !<byte value="xd"/><byte value="xd"/>Options :<byte value="xd"/><byte value="xd"/>_ Dans le menu Terrain, choisissez un terrain, et les carrés noirs sont des murs : ils vous bloquent car vous ne pouvez pas les traverser.<byte value="xd"/><byte value="xd"/>_ Si vous activez le mode inversion, toutes les 5, 10 ou 15 s, votre serpent sera échangé avec un autre. C&apos;est une arme à double tranchant : vous pouvez etre bloqué et etre juste au point de mourir quand l&apos;ordi échange les serpents et que finalement ce soit l&apos;ordi qui meure. Mais cela peut arriver CONTRE vous :)<byte value="xd"/><byte value="xd"/>_ Le mode de changement de terrain permet de refaire les murs du terrain dans une nouvelle position aléatoire.<byte value="xd"/><byte value="xd"/>_ Si vous activez le mode feu, toutes les 5, 10 ou 15 s, une flamme apparaitra. Si vous l&apos;attrappez, vous etes invincibles pendant 5s et vous pouvez détruire les serpents adverses ou les murs.<byte value="xd"/><byte value="xd"/><byte value="xd"/>Tous les temps proposés sont réglables entre 5, 10 ou 15 s et vous pouvez afficher le chronomètres.</source>
        <translation>Mientras tu serpiente pueda seguir avanzando, irá creciendo. En cuanto se queda bloqueada, su cola vuelve hacia ti y te vas encogiendo. Si la cola llega hasta tu cabeza, mueres.<byte value="xd"/>Así que el objetivo del juego es bloquear a tus rivales hasta que no puedan avanzar más, ¡y mueran!<byte value="xd"/><byte value="xd"/>Opciones:<byte value="xd"/><byte value="xd"/>_ En el menú Escenario, elige un escenario: los cuadrados negros son muros. Te bloquean, porque no puedes atravesarlos.<byte value="xd"/><byte value="xd"/>_ Si activas el modo intercambio, cada 5, 10 o 15 s tu serpiente se cambia por otra. Es un arma de doble filo: puedes estar bloqueado y a punto de morir cuando el ordenador cambia las serpientes, y al final es el ordenador el que muere. Pero también te puede salir AL REVÉS :)<byte value="xd"/><byte value="xd"/>_ El modo muros móviles vuelve a levantar los muros del escenario en una nueva posición al azar.<byte value="xd"/><byte value="xd"/>_ Si activas el modo fuego, cada 5, 10 o 15 s aparece una llama. Si la atrapas, eres invencible durante 5 s: puedes destruir las serpientes rivales o los muros.<byte value="xd"/><byte value="xd"/><byte value="xd"/>Todos estos tiempos se pueden ajustar a 5, 10 o 15 s, y puedes mostrar su cronómetro.</translation>
    </message>
    <message>
        <source>Jusqu&apos;à huit serpents, un seul survivant — un jeu de Verdalon</source>
        <translation>Hasta ocho serpientes, solo queda una — un juego de Verdalon</translation>
    </message>
    <message>
        <source>&amp;Touches…</source>
        <translation>&amp;Teclas…</translation>
    </message>
    <message>
        <source>Le vert a les touches %1,%2,%3 et %4</source>
        <translation>El verde usa %1, %2, %3 y %4</translation>
    </message>
    <message>
        <source>Le bleu a les touches %1,%2,%3 et %4</source>
        <translation>El azul usa %1, %2, %3 y %4</translation>
    </message>
    <message>
        <source>Le bleu</source>
        <extracomment>A column&apos;s header in the keys dialog, over the blue snake&apos;s four keys (a header, not the start of a sentence).</extracomment>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Le vert</source>
        <extracomment>A column&apos;s header in the keys dialog, over the green snake&apos;s four keys.</extracomment>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Haut</source>
        <extracomment>A row&apos;s header in the keys dialog: the direction its keys steer a snake.</extracomment>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Gauche</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Bas</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Droite</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Touches</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Par défaut</source>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>Manette débranchée</source>
        <translation>Mando desconectado</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le bleu vers le haut. Échap annule.</source>
        <extracomment>The player clicked blue&apos;s &quot;up&quot; in the keys dialog: the next key pressed steers the blue snake up. Escape gives up the choice.</extracomment>
        <translation>Pulsa la nueva tecla que mueve al azul hacia arriba. Esc cancela.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le bleu vers la gauche. Échap annule.</source>
        <translation>Pulsa la nueva tecla que mueve al azul hacia la izquierda. Esc cancela.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le bleu vers le bas. Échap annule.</source>
        <translation>Pulsa la nueva tecla que mueve al azul hacia abajo. Esc cancela.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le bleu vers la droite. Échap annule.</source>
        <translation>Pulsa la nueva tecla que mueve al azul hacia la derecha. Esc cancela.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le vert vers le haut. Échap annule.</source>
        <extracomment>The same for the green snake.</extracomment>
        <translation>Pulsa la nueva tecla que mueve al verde hacia arriba. Esc cancela.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le vert vers la gauche. Échap annule.</source>
        <translation>Pulsa la nueva tecla que mueve al verde hacia la izquierda. Esc cancela.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le vert vers le bas. Échap annule.</source>
        <translation>Pulsa la nueva tecla que mueve al verde hacia abajo. Esc cancela.</translation>
    </message>
    <message>
        <source>Appuie sur la nouvelle touche qui dirige le vert vers la droite. Échap annule.</source>
        <translation>Pulsa la nueva tecla que mueve al verde hacia la derecha. Esc cancela.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le bleu vers le haut : les deux touches sont échangées.</source>
        <extracomment>The key just chosen (%1, its name, such as &quot;K&quot;) already steered the blue snake up: it now does what the key it replaces did, and the other way round.</extracomment>
        <translation>%1 ya movía al azul hacia arriba: se han intercambiado las dos teclas.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le bleu vers la gauche : les deux touches sont échangées.</source>
        <translation>%1 ya movía al azul hacia la izquierda: se han intercambiado las dos teclas.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le bleu vers le bas : les deux touches sont échangées.</source>
        <translation>%1 ya movía al azul hacia abajo: se han intercambiado las dos teclas.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le bleu vers la droite : les deux touches sont échangées.</source>
        <translation>%1 ya movía al azul hacia la derecha: se han intercambiado las dos teclas.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le vert vers le haut : les deux touches sont échangées.</source>
        <extracomment>The same for the green snake.</extracomment>
        <translation>%1 ya movía al verde hacia arriba: se han intercambiado las dos teclas.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le vert vers la gauche : les deux touches sont échangées.</source>
        <translation>%1 ya movía al verde hacia la izquierda: se han intercambiado las dos teclas.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le vert vers le bas : les deux touches sont échangées.</source>
        <translation>%1 ya movía al verde hacia abajo: se han intercambiado las dos teclas.</translation>
    </message>
    <message>
        <source>%1 dirigeait déjà le vert vers la droite : les deux touches sont échangées.</source>
        <translation>%1 ya movía al verde hacia la derecha: se han intercambiado las dos teclas.</translation>
    </message>
    <message>
        <source>Cette version du jeu ne gère pas les manettes : seul le clavier dirige.</source>
        <extracomment>Below the keys: the game was built without controller support.</extracomment>
        <translation>Esta versión del juego no admite mandos: solo se juega con el teclado.</translation>
    </message>
    <message>
        <source>Les manettes ne peuvent pas marcher : il manque SDL 2 (paquet libsdl2-2.0-0).</source>
        <extracomment>Below the keys: a controller is plugged in, but the library that reads controllers (SDL 2, Debian&apos;s package libsdl2-2.0-0) is not installed.</extracomment>
        <translation>Los mandos no pueden funcionar: falta SDL 2 (paquete libsdl2-2.0-0).</translation>
    </message>
    <message>
        <source>Les manettes ne peuvent pas marcher : SDL 2 est trop ancien (il faut la version 2.24 ou plus récente).</source>
        <extracomment>Below the keys: the installed SDL 2 is older than the game needs.</extracomment>
        <translation>Los mandos no pueden funcionar: SDL 2 es demasiado antiguo (hace falta la versión 2.24 o posterior).</translation>
    </message>
    <message>
        <source>Les manettes ne peuvent pas marcher : SDL 2 n&apos;a pas pu démarrer.</source>
        <extracomment>Below the keys: SDL 2 is there but failed to start.</extracomment>
        <translation>Los mandos no pueden funcionar: SDL 2 no ha podido arrancar.</translation>
    </message>
    <message>
        <source>Les manettes ne peuvent pas marcher : le système a refusé ce qu&apos;il leur faut.</source>
        <extracomment>Below the keys: the system refused the game what it needs to read controllers (a rare fault of the system, not of the player).</extracomment>
        <translation>Los mandos no pueden funcionar: el sistema ha denegado lo que necesitan.</translation>
    </message>
    <message>
        <source>Une manette est branchée, mais tu n&apos;as pas le droit de la lire (%1) : ton compte doit faire partie du groupe « input ».</source>
        <extracomment>%1 is the controller&apos;s device file, such as /dev/input/js0; &quot;input&quot; is the name of the system&apos;s group, to keep as it is.</extracomment>
        <translation>Hay un mando conectado, pero no tienes permiso para leerlo (%1): tu cuenta tiene que estar en el grupo «input».</translation>
    </message>
    <message>
        <source>Manette du bleu : %1</source>
        <extracomment>Below the keys: the name of the controller that steers the blue snake, as its maker calls it (such as &quot;Xbox 360 Controller&quot;).</extracomment>
        <translation>Mando del azul: %1</translation>
    </message>
    <message>
        <source>Manette du vert : %1</source>
        <extracomment>The same for the green snake.</extracomment>
        <translation>Mando del verde: %1</translation>
    </message>
    <message>
        <source>Aucune manette n&apos;est branchée. La première que tu branches dirige le bleu, la deuxième le vert.</source>
        <extracomment>Below the keys, when no controller is plugged in.</extracomment>
        <translation>No hay ningún mando conectado. El primero que conectes mueve al azul; el segundo, al verde.</translation>
    </message>
    <message>
        <source>Clique sur une direction, puis appuie sur la nouvelle touche. Échap met toujours en pause.</source>
        <extracomment>Below the keys, while no direction waits for its key.</extracomment>
        <translation>Haz clic en una dirección y pulsa la nueva tecla. Esc siempre pone en pausa.</translation>
    </message>
    <message>
        <source>Entrée et Échap ne peuvent pas diriger un serpent. Choisis une autre touche.</source>
        <extracomment>Return and Escape work the keys dialog (and Escape pauses a round): they are refused.</extracomment>
        <translation>Intro y Esc no sirven para mover una serpiente. Elige otra tecla.</translation>
    </message>
    <message>
        <source>Une touche de modification ou de verrouillage (Maj, Ctrl, Alt, Verr. Maj…) ne peut pas servir seule. Choisis une autre touche.</source>
        <extracomment>Refused: Shift, Ctrl, Alt, AltGr, the Windows key, Caps Lock, Num Lock, Scroll Lock.</extracomment>
        <translation>Una tecla modificadora o de bloqueo (Mayús, Ctrl, Alt, Bloq Mayús…) no sirve sola. Elige otra tecla.</translation>
    </message>
    <message>
        <source>Cette touche ne tape rien sur ce clavier. Choisis une autre touche.</source>
        <extracomment>Refused: a key to which the keyboard&apos;s layout gives nothing to type.</extracomment>
        <translation>Esta tecla no escribe nada en este teclado. Elige otra tecla.</translation>
    </message>
    <message>
        <source>La manette du joueur bleu a été débranchée : la partie est en pause. Rebranche-la ou branches-en une autre, puis appuie sur Reprendre.</source>
        <extracomment>A controller was unplugged during a round; &quot;Reprendre&quot; is the main window&apos;s button that resumes the round: name it as that button reads.</extracomment>
        <translation>Se ha desconectado el mando del azul: la partida está en pausa. Vuelve a conectarlo o conecta otro y luego pulsa Continuar.</translation>
    </message>
    <message>
        <source>La manette du joueur vert a été débranchée : la partie est en pause. Rebranche-la ou branches-en une autre, puis appuie sur Reprendre.</source>
        <translation>Se ha desconectado el mando del verde: la partida está en pausa. Vuelve a conectarlo o conecta otro y luego pulsa Continuar.</translation>
    </message>
    <message>
        <source>%1 est un dossier, pas un fichier de réglages : le jeu n&apos;y touche pas, et tes choix ne seront pas gardés.</source>
        <translation>%1 es una carpeta, no un archivo de ajustes: el juego no la toca y tus elecciones no se guardarán.</translation>
    </message>
    <message>
        <source>Le jeu ne peut pas lire %1 : il le laisse tel quel, et tes choix ne seront pas gardés.</source>
        <translation>El juego no puede leer %1: lo deja tal cual y tus elecciones no se guardarán.</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un fichier de réglages que le jeu sait lire : il le laisse tel quel, et tes choix ne seront pas gardés.</source>
        <translation>%1 no es un archivo de ajustes que el juego sepa leer: lo deja tal cual y tus elecciones no se guardarán.</translation>
    </message>
    <message>
        <source>Le disque où se trouve %1 est plein : tes choix servent jusqu&apos;à ce que tu quittes le jeu, mais ne seront pas gardés.</source>
        <translation>El disco donde está %1 está lleno: tus elecciones valen hasta que salgas del juego, pero no se guardarán.</translation>
    </message>
    <message>
        <source>Le jeu ne peut pas écrire %1 : tes choix servent jusqu&apos;à ce que tu quittes le jeu, mais ne seront pas gardés.</source>
        <translation>El juego no puede escribir %1: tus elecciones valen hasta que salgas del juego, pero no se guardarán.</translation>
    </message>
    <message>
        <source>Réglages de &amp;départ</source>
        <translation>Ajustes &amp;iniciales</translation>
    </message>
</context>
</TS>
