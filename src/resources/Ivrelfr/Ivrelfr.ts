<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>KbdMapEditor</name>
        <message>
            <source>Left</source>
            <comment>4040</comment>
            <translation>Gauche</translation>
        </message>
        <message>
            <source>Right</source>
            <comment>4042</comment>
            <translation>Droite</translation>
        </message>
        <message>
            <source>Alt</source>
            <comment>4120</comment>
            <translation>Alt</translation>
        </message>
        <message>
            <source>Shift</source>
            <comment>4136</comment>
            <translation>Maj</translation>
        </message>
        <message>
            <source>Keyboard Map Editor</source>
            <comment>4215</comment>
            <translation>Éditeur de claviers</translation>
        </message>
        <message>
            <source>The designated keyboard map file could not be read.&#13;
Using the &lt;Default&gt; keyboard map instead.</source>
            <comment>4216</comment>
            <translation>Le fichier de clavier indiqué n'a pas pu être lu.&#13;
Le clavier &lt;Par défaut&gt; est utilisé à la place.</translation>
        </message>
        <message>
            <source>The keyboard map has been modified.&#13;
Save changes?</source>
            <comment>4217</comment>
            <translation>Le clavier a été modifié.&#13;
Enregistrer les modifications ?</translation>
        </message>
        <message>
            <source>Map</source>
            <comment>4328</comment>
            <translation>Clavier</translation>
        </message>
        <message>
            <source>Unable to open and read requested keyboard map file.</source>
            <comment>4329</comment>
            <translation>Impossible d'ouvrir et de lire le fichier de clavier demandé.</translation>
        </message>
        <message>
            <source>The requested keyboard map file is not valid.</source>
            <comment>4330</comment>
            <translation>Le fichier de clavier demandé n'est pas valide.</translation>
        </message>
        <message>
            <source>A request for memory failed.</source>
            <comment>4331</comment>
            <translation>Une demande de mémoire a échoué.</translation>
        </message>
        <message>
            <source>User request could not be carried out.</source>
            <comment>4332</comment>
            <translation>La demande n'a pas pu être exécutée.</translation>
        </message>
        <message>
            <source>Select PC keys to map and then assign actions to be performed.</source>
            <comment>4358</comment>
            <translation>Sélectionnez les touches PC à affecter, puis attribuez-leur des actions.</translation>
        </message>
        <message>
            <source>PC key mapped.</source>
            <comment>4359</comment>
            <translation>Touche PC affectée.</translation>
        </message>
        <message>
            <source>PC key unmapped.</source>
            <comment>4360</comment>
            <translation>Affectation de la touche PC supprimée.</translation>
        </message>
        <message>
            <source>Assigned to string.</source>
            <comment>4361</comment>
            <translation>Affectée à une chaîne.</translation>
        </message>
        <message>
            <source>Assigned to terminal key.</source>
            <comment>4364</comment>
            <translation>Affectée à une touche du terminal.</translation>
        </message>
        <message>
            <source>New keyboard map established, default PC key mappings assigned.</source>
            <comment>4365</comment>
            <translation>Nouveau clavier créé, affectations par défaut des touches PC attribuées.</translation>
        </message>
        <message>
            <source>The requested keyboard map was not readable, default PC key mappings assigned.</source>
            <comment>4366</comment>
            <translation>Le clavier demandé n'était pas lisible, affectations par défaut des touches PC attribuées.</translation>
        </message>
        <message>
            <source>The keyboard map was saved.</source>
            <comment>4367</comment>
            <translation>Le clavier a été enregistré.</translation>
        </message>
        <message>
            <source>File menu.</source>
            <comment>4368</comment>
            <translation>Menu Fichier.</translation>
        </message>
        <message>
            <source>Option menu.</source>
            <comment>4369</comment>
            <translation>Menu Options.</translation>
        </message>
        <message>
            <source>Help menu.</source>
            <comment>4370</comment>
            <translation>Menu Aide.</translation>
        </message>
        <message>
            <source>Start a new keyboard map.</source>
            <comment>4371</comment>
            <translation>Commence un nouveau clavier.</translation>
        </message>
        <message>
            <source>Open an existing keyboard map or the default map.</source>
            <comment>4372</comment>
            <translation>Ouvre un clavier existant ou le clavier par défaut.</translation>
        </message>
        <message>
            <source>Quit keyboard map editor and return to Velkor.</source>
            <comment>4373</comment>
            <translation>Quitte l'éditeur de claviers et revient à Velkor.</translation>
        </message>
        <message>
            <source>Save keyboard map to original file name.</source>
            <comment>4374</comment>
            <translation>Enregistre le clavier sous son nom de fichier d'origine.</translation>
        </message>
        <message>
            <source>Save keyboard map to new file name.</source>
            <comment>4375</comment>
            <translation>Enregistre le clavier sous un nouveau nom de fichier.</translation>
        </message>
        <message>
            <source>Set keyboard map name and startup conditions.</source>
            <comment>4376</comment>
            <translation>Définit le nom du clavier et les conditions de démarrage.</translation>
        </message>
        <message>
            <source>Choose a PC keyboard layout.</source>
            <comment>4380</comment>
            <translation>Choisit une disposition de clavier PC.</translation>
        </message>
        <message>
            <source>Choose a Terminal keyboard layout.</source>
            <comment>4381</comment>
            <translation>Choisit une disposition de clavier de terminal.</translation>
        </message>
        <message>
            <source>View a text description of the keyboard map.</source>
            <comment>4382</comment>
            <translation>Affiche une description textuelle du clavier.</translation>
        </message>
        <message>
            <source>Toggle the PC visual keyboard Numlock state.</source>
            <comment>4383</comment>
            <translation>Bascule l'état Verr Num du clavier PC affiché.</translation>
        </message>
        <message>
            <source>Character string to type:</source>
            <comment>4397</comment>
            <translation>Chaîne de caractères à taper :</translation>
        </message>
        <message>
            <source>&amp;Show:</source>
            <comment>4398</comment>
            <extracomment>group: Editor window</extracomment>
            <translation>A&amp;fficher :</translation>
        </message>
        <message>
            <source>The selected PC key is disabled.</source>
            <comment>4399</comment>
            <translation>La touche PC sélectionnée est désactivée.</translation>
        </message>
        <message>
            <source>The selected PC key toggles the numeric keypad shift.</source>
            <comment>4400</comment>
            <translation>La touche PC sélectionnée bascule le pavé numérique.</translation>
        </message>
        <message>
            <source>Current selected PC key not mapped.&#13;
Map it?</source>
            <comment>4405</comment>
            <translation>La touche PC sélectionnée n'est pas affectée.&#13;
L'affecter ?</translation>
        </message>
        <message>
            <source>The map name is not unique.&#13;
Overwrite the old map?</source>
            <comment>4406</comment>
            <translation>Le nom du clavier n'est pas unique.&#13;
Remplacer l'ancien clavier ?</translation>
        </message>
        <message>
            <source>&lt;Default Data General keyboard map&gt;</source>
            <comment>4408</comment>
            <translation>&lt;Clavier Data General par défaut&gt;</translation>
        </message>
        <message>
            <source>&lt;Default 3270 keyboard map&gt;</source>
            <comment>4409</comment>
            <translation>&lt;Clavier 3270 par défaut&gt;</translation>
        </message>
        <message>
            <source>&lt;Default VT keyboard map&gt;</source>
            <comment>4410</comment>
            <translation>&lt;Clavier VT par défaut&gt;</translation>
        </message>
        <message>
            <source>PC Keyboards</source>
            <comment>4411</comment>
            <translation>Claviers PC</translation>
        </message>
        <message>
            <source>PC keyboards:</source>
            <comment>4412</comment>
            <translation>Claviers PC :</translation>
        </message>
        <message>
            <source>Terminal Keyboards</source>
            <comment>4413</comment>
            <translation>Claviers de terminal</translation>
        </message>
        <message>
            <source>Terminal keyboards:</source>
            <comment>4414</comment>
            <translation>Claviers de terminal :</translation>
        </message>
        <message>
            <source>Assigned to disabled key.</source>
            <comment>4415</comment>
            <translation>Affectée comme touche désactivée.</translation>
        </message>
        <message>
            <source>Assigned to toggle Numlock.</source>
            <comment>4416</comment>
            <translation>Affectée au basculement de Verr Num.</translation>
        </message>
        <message>
            <source>Assigned to activate keyboard map.</source>
            <comment>4418</comment>
            <translation>Affectée à l'activation d'un clavier.</translation>
        </message>
        <message>
            <source>The key you attempted to select is not mappable.</source>
            <comment>4420</comment>
            <translation>La touche que vous avez essayé de sélectionner ne peut pas être affectée.</translation>
        </message>
        <message>
            <source>Ctrl</source>
            <comment>4458</comment>
            <translation>Ctrl</translation>
        </message>
        <message>
            <source>As is</source>
            <comment>4462</comment>
            <translation>Inchangé</translation>
        </message>
        <message>
            <source>Off</source>
            <comment>4463</comment>
            <translation>Désactivé</translation>
        </message>
        <message>
            <source>On</source>
            <comment>4464</comment>
            <translation>Activé</translation>
        </message>
        <message>
            <source>Map - Key Assignments Summary</source>
            <comment>4465</comment>
            <translation>Clavier - Résumé des affectations</translation>
        </message>
        <message>
            <source>%1 - Key Assignments Summary</source>
            <comment>4466</comment>
            <translation>%1 - Résumé des affectations</translation>
        </message>
        <message>
            <source>Disabled Key</source>
            <comment>4467</comment>
            <translation>Touche désactivée</translation>
        </message>
        <message>
            <source>Toggle Numlock</source>
            <comment>4471</comment>
            <translation>Basculer Verr Num</translation>
        </message>
        <message>
            <source>Activate keyboard map</source>
            <comment>4472</comment>
            <translation>Activer un clavier</translation>
        </message>
        <message>
            <source>Terminal key: %1%2</source>
            <comment>4473</comment>
            <translation>Touche du terminal : %1%2</translation>
        </message>
        <message>
            <source>Unable to start print job.</source>
            <comment>4474</comment>
            <translation>Impossible de lancer l'impression.</translation>
        </message>
        <message>
            <source>Velkor Keyboard Map:  %1</source>
            <comment>4475</comment>
            <translation>Clavier Velkor :  %1</translation>
        </message>
        <message>
            <source>Default</source>
            <comment>4476</comment>
            <translation>Par défaut</translation>
        </message>
        <message>
            <source>Date printed:</source>
            <comment>4477</comment>
            <translation>Date d'impression :</translation>
        </message>
        <message>
            <source>Action                   PC Keys</source>
            <comment>4478</comment>
            <translation>Action                   Touches PC</translation>
        </message>
        <message>
            <source>Command</source>
            <comment>4495</comment>
            <translation>Commande</translation>
        </message>
        <message>
            <source>&lt;Default 5250 keyboard map&gt;</source>
            <comment>4497</comment>
            <translation>&lt;Clavier 5250 par défaut&gt;</translation>
        </message>
        <message>
            <source>None</source>
            <comment>4498</comment>
            <translation>Aucune</translation>
        </message>
        <message>
            <source>A  mapped modifier key (Shift, Control or Alt)&#13;
was found in the map, but was not reachable&#13;
based on the current option settings.It was&#13;
deleted from the map.</source>
            <comment>4499</comment>
            <translation>Une touche de modification affectée (Maj, Ctrl ou Alt)&#13;
a été trouvée dans le clavier, mais n'était pas accessible&#13;
avec les options actuelles. Elle a été&#13;
supprimée du clavier.</translation>
        </message>
        <message>
            <source>Assigned to execute script macro.</source>
            <comment>4505</comment>
            <translation>Affectée à l'exécution d'une macro.</translation>
        </message>
        <message>
            <source>PCKey</source>
            <comment>4506</comment>
            <translation>PCKey</translation>
        </message>
        <message>
            <source>An error has occurred while trying to write the &#13;
keyboard map to disk.  The map was not saved.</source>
            <comment>4507</comment>
            <translation>Une erreur s'est produite lors de l'écriture du &#13;
clavier sur le disque.  Le clavier n'a pas été enregistré.</translation>
        </message>
        <message>
            <source>Show toolbar:</source>
            <comment>4508</comment>
            <translation>Afficher la barre d'outils :</translation>
        </message>
        <message>
            <source>Run macro:</source>
            <comment>4509</comment>
            <translation>Exécuter la macro :</translation>
        </message>
        <message>
            <source>Undefined macro</source>
            <comment>4510</comment>
            <translation>Macro non définie</translation>
        </message>
        <message>
            <source>&lt;Default WYSE keyboard map&gt;</source>
            <comment>4516</comment>
            <translation>&lt;Clavier WYSE par défaut&gt;</translation>
        </message>
        <message>
            <source>The map name you have chosen can not be used in&#13;
the folder you have specified.  This is probably &#13;
because the folder will only accept names in&#13;
 MS_DOS format.&#13;

Try using a name with 8 or fewer characters and&#13;
no spaces.</source>
            <comment>4531</comment>
            <translation>Le nom choisi ne peut pas être utilisé dans&#13;
le dossier indiqué.  Ce dossier &#13;
n'accepte probablement que des noms au&#13;
 format MS-DOS.&#13;

Essayez un nom de 8 caractères au plus,&#13;
sans espaces.</translation>
        </message>
        <message>
            <source>A PC key mapped to this action will be disabled.</source>
            <comment>4546</comment>
            <translation>Une touche PC affectée à cette action sera désactivée.</translation>
        </message>
        <message>
            <source>A PC key mapped to this action will function  like the  'Num Lock' key.  </source>
            <comment>4547</comment>
            <translation>Une touche PC affectée à cette action fonctionnera  comme la  touche 'Verr Num'.  </translation>
        </message>
        <message>
            <source>You cannot edit a macro while another macro is running.
You must stop the currently running macro before you can edit this one.

Do you want to stop the currently running macro?</source>
            <comment>4558</comment>
            <translation>Vous ne pouvez pas modifier une macro pendant qu'une autre macro s'exécute.
Vous devez arrêter la macro en cours avant de modifier celle-ci.

Voulez-vous arrêter la macro en cours ?</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <comment>4600</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <comment>4601</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Nouveau</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <comment>4602</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Ouvrir...</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <comment>4603</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Enregistrer</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <comment>4604</comment>
            <extracomment>group: File menu</extracomment>
            <translation>Enregistrer &amp;sous...</translation>
        </message>
        <message>
            <source>&amp;View Summary...</source>
            <comment>4605</comment>
            <extracomment>group: File menu</extracomment>
            <translation>Afficher le &amp;résumé...</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <comment>4606</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <comment>4607</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Options</translation>
        </message>
        <message>
            <source>PC &amp;Num Lock Mode</source>
            <comment>4608</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Mode Verr &amp;Num du PC</translation>
        </message>
        <message>
            <source>&amp;PC Keyboards...</source>
            <comment>4609</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Claviers &amp;PC...</translation>
        </message>
        <message>
            <source>&amp;Terminal Keyboards...</source>
            <comment>4610</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Claviers de &amp;terminal...</translation>
        </message>
        <message>
            <source>Key &amp;Options...</source>
            <comment>4611</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Options des touches...</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <comment>4612</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Aide</translation>
        </message>
        <message>
            <source>Velkor &amp;Help Topics</source>
            <comment>4613</comment>
            <translation>&amp;Rubriques d'aide de Velkor</translation>
        </message>
        <message>
            <source>PC key mapped to:</source>
            <comment>4614</comment>
            <translation>Touche PC affectée à :</translation>
        </message>
        <message>
            <source>&amp;Map</source>
            <comment>4615</comment>
            <extracomment>group: Editor window</extracomment>
            <translation>&amp;Affecter</translation>
        </message>
        <message>
            <source>&amp;Unmap</source>
            <comment>4616</comment>
            <extracomment>group: Editor window</extracomment>
            <translation>&amp;Supprimer l'affectation</translation>
        </message>
        <message>
            <source>Edit/Debug Macro</source>
            <comment>4617</comment>
            <translation>Modifier/déboguer la macro</translation>
        </message>
        <message>
            <source>&amp;Current keyboard map:</source>
            <comment>4618</comment>
            <extracomment>group: Editor window</extracomment>
            <translation>&amp;Clavier actuel :</translation>
        </message>
        <message>
            <source>Terminal key</source>
            <comment>4619</comment>
            <translation>Touche du terminal</translation>
        </message>
        <message>
            <source>Disable PC Key</source>
            <comment>4620</comment>
            <translation>Désactiver la touche PC</translation>
        </message>
        <message>
            <source>Toggle Numlock</source>
            <comment>4621</comment>
            <translation>Basculer Verr Num</translation>
        </message>
        <message>
            <source>Activate keyboard map</source>
            <comment>4622</comment>
            <translation>Activer un clavier</translation>
        </message>
        <message>
            <source>Character string</source>
            <comment>4623</comment>
            <translation>Chaîne de caractères</translation>
        </message>
        <message>
            <source>Run Macro</source>
            <comment>4624</comment>
            <translation>Exécuter une macro</translation>
        </message>
        <message>
            <source>All Keyboard Maps</source>
            <comment>4625</comment>
            <translation>Tous les claviers</translation>
        </message>
        <message>
            <source>Workgroup Keyboard Maps</source>
            <comment>4626</comment>
            <translation>Claviers du groupe de travail</translation>
        </message>
        <message>
            <source>User Keyboard Maps</source>
            <comment>4627</comment>
            <translation>Claviers de l'utilisateur</translation>
        </message>
        <message>
            <source>Open Keyboard Map</source>
            <comment>4628</comment>
            <translation>Ouvrir un clavier</translation>
        </message>
        <message>
            <source>Save Keyboard Map</source>
            <comment>4629</comment>
            <translation>Enregistrer le clavier</translation>
        </message>
        <message>
            <source>&amp;Save map in folder for:</source>
            <comment>4630</comment>
            <extracomment>group: Save dialog</extracomment>
            <translation>&amp;Enregistrer le clavier dans le dossier des :</translation>
        </message>
        <message>
            <source>&amp;Existing keyboard maps:</source>
            <comment>4631</comment>
            <extracomment>group: Save dialog</extracomment>
            <translation>Claviers e&amp;xistants :</translation>
        </message>
        <message>
            <source>&amp;Keyboard map name:</source>
            <comment>4632</comment>
            <extracomment>group: Save dialog</extracomment>
            <translation>&amp;Nom du clavier :</translation>
        </message>
        <message>
            <source>Keyboard Map Options</source>
            <comment>4633</comment>
            <translation>Options du clavier</translation>
        </message>
        <message>
            <source>Initial conditions</source>
            <comment>4634</comment>
            <translation>Conditions initiales</translation>
        </message>
        <message>
            <source>&amp;Num Lock:</source>
            <comment>4635</comment>
            <extracomment>group: Key Options dialog</extracomment>
            <translation>Verr &amp;Num :</translation>
        </message>
        <message>
            <source>&amp;Caps Lock:</source>
            <comment>4636</comment>
            <extracomment>group: Key Options dialog</extracomment>
            <translation>Verr &amp;Maj :</translation>
        </message>
        <message>
            <source>&amp;Shift keys function independently</source>
            <comment>4637</comment>
            <extracomment>group: Key Options dialog</extracomment>
            <translation>Touches Ma&amp;j indépendantes</translation>
        </message>
        <message>
            <source>C&amp;ontrol keys function independently</source>
            <comment>4638</comment>
            <extracomment>group: Key Options dialog</extracomment>
            <translation>Touches C&amp;trl indépendantes</translation>
        </message>
        <message>
            <source>&amp;Alt keys function independently</source>
            <comment>4639</comment>
            <extracomment>group: Key Options dialog</extracomment>
            <translation>Touches &amp;Alt indépendantes</translation>
        </message>
        <message>
            <source>Mappable Shift keys:</source>
            <comment>4640</comment>
            <translation>Touches Maj affectables :</translation>
        </message>
        <message>
            <source>Mappable Control keys:</source>
            <comment>4641</comment>
            <translation>Touches Ctrl affectables :</translation>
        </message>
        <message>
            <source>Mappable Alt keys:</source>
            <comment>4642</comment>
            <translation>Touches Alt affectables :</translation>
        </message>
        <message>
            <source>Keyboard Map Summary</source>
            <comment>4643</comment>
            <translation>Résumé du clavier</translation>
        </message>
        <message>
            <source>&amp;Actions</source>
            <comment>4644</comment>
            <extracomment>group: Summary dialog</extracomment>
            <translation>A&amp;ctions</translation>
        </message>
        <message>
            <source>PC key assignments</source>
            <comment>4645</comment>
            <translation>Affectations des touches PC</translation>
        </message>
        <message>
            <source>&amp;Print Map...</source>
            <comment>4646</comment>
            <extracomment>group: Summary dialog</extracomment>
            <translation>&amp;Imprimer le clavier...</translation>
        </message>
        <message>
            <source>&amp;Delete Entry</source>
            <comment>4647</comment>
            <extracomment>group: Summary dialog</extracomment>
            <translation>&amp;Supprimer l'entrée</translation>
        </message>
        <message>
            <source>Please type a name for the keyboard map.</source>
            <comment>4648</comment>
            <translation>Tapez un nom pour le clavier.</translation>
        </message>
        <message>
            <source>' Type the lines of the macro here.</source>
            <comment>4649</comment>
            <translation>' Tapez ici les lignes de la macro.</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>4650</comment>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>4651</comment>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>description</source>
            <comment>4652</comment>
            <translation>description</translation>
        </message>
        <message>
            <source>Keyboard Map</source>
            <comment>4653</comment>
            <translation>Clavier</translation>
        </message>
    </context>
</TS>
