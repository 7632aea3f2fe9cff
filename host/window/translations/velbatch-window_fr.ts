<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BatchWindow</name>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Parameters file</source>
        <translation>Fichier de paramètres</translation>
    </message>
    <message>
        <source>Batch window - velbatch</source>
        <translation>Fenêtre de traitement par lots - velbatch</translation>
    </message>
    <message>
        <source>Ready: work in the panel, then run the batch.</source>
        <translation>Prêt : préparez la tâche dans le panneau, puis lancez le traitement par lots.</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>A job script cannot hold this command, as %1: the job cannot be saved as it ran.</source>
        <translation>Un script de tâche ne peut pas contenir cette commande, car %1 : la tâche ne peut pas être enregistrée telle qu&apos;elle a été exécutée.</translation>
    </message>
    <message>
        <source>No parameters file was written: the status line and the output say why.</source>
        <translation>Aucun fichier de paramètres n&apos;a été écrit : la barre d&apos;état et la sortie en indiquent la raison.</translation>
    </message>
    <message>
        <source>The parameters file went to standard output (--output -).</source>
        <translation>Le fichier de paramètres a été écrit sur la sortie standard (--output -).</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>The dropped folders hold no file that the file box&apos;s filter admits.</source>
        <translation>Les dossiers déposés ne contiennent aucun fichier accepté par le filtre de la boîte de sélection de fichiers.</translation>
    </message>
    <message>
        <source>Open a job script</source>
        <translation>Ouvrir un script de tâche</translation>
    </message>
    <message>
        <source>Job scripts (*.job);;All files (*)</source>
        <translation>Scripts de tâche (*.job);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save the job</source>
        <translation>Enregistrer la tâche</translation>
    </message>
    <message>
        <source>Job scripts (*.job)</source>
        <translation>Scripts de tâche (*.job)</translation>
    </message>
    <message>
        <source>The job could not be written to %1: %2. Choose a path in a directory that exists and that you may write to.</source>
        <translation>La tâche n&apos;a pas pu être écrite dans %1 : %2. Choisissez un chemin dans un répertoire existant où vous avez le droit d&apos;écrire.</translation>
    </message>
    <message>
        <source>Job saved as %1; replay it with: velbatch %1</source>
        <translation>Tâche enregistrée sous %1 ; pour la rejouer : velbatch %1</translation>
    </message>
    <message>
        <source>Files to add: %1, with those in the dropped folders that the file box&apos;s filter admits. Add them to the list?</source>
        <translation>Fichiers à ajouter : %1, dont ceux des dossiers déposés acceptés par le filtre de la boîte de sélection de fichiers. Les ajouter à la liste ?</translation>
    </message>
    <message>
        <source>The job cannot be saved as it ran, so nothing was written: commands a job script cannot hold: %1 (the first, as %2).</source>
        <translation>La tâche ne peut pas être enregistrée telle qu&apos;elle a été exécutée ; rien n&apos;a été écrit. Commandes qu&apos;un script de tâche ne peut pas contenir : %1 (la première, car %2).</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Ligne d’état</translation>
    </message>
    <message>
        <source>&amp;Job</source>
        <comment>menu bar</comment>
        <translation>&amp;Tâche</translation>
    </message>
    <message>
        <source>&amp;New job</source>
        <comment>Job menu</comment>
        <translation>&amp;Nouvelle tâche</translation>
    </message>
    <message>
        <source>&amp;Open a job script...</source>
        <comment>Job menu</comment>
        <translation>&amp;Ouvrir un script de tâche...</translation>
    </message>
    <message>
        <source>Recen&amp;t jobs</source>
        <comment>Job menu</comment>
        <translation>Tâches ré&amp;centes</translation>
    </message>
    <message>
        <source>&amp;Save the job...</source>
        <comment>Job menu</comment>
        <translation>&amp;Enregistrer la tâche...</translation>
    </message>
    <message>
        <source>&amp;Run the batch</source>
        <comment>Job menu</comment>
        <translation>&amp;Lancer le traitement par lots</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>Job menu</comment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>menu bar</comment>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>Edit menu</comment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>Edit menu</comment>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Left out, as they cannot be read or added:</source>
        <translation>Laissés de côté, car ils ne peuvent être ni lus ni ajoutés :</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>The dropped files cannot be added.</source>
        <translation>Les fichiers déposés ne peuvent pas être ajoutés.</translation>
    </message>
    <message>
        <source>Files to add: %1. Add them to the list?</source>
        <translation>Fichiers à ajouter : %1. Les ajouter à la liste ?</translation>
    </message>
    <message>
        <source>The drop was cancelled: nothing was added.</source>
        <translation>Le dépôt a été annulé : rien n’a été ajouté.</translation>
    </message>
    <message>
        <source>[… and %1 more: the saved job holds the whole command]</source>
        <translation>[… et %1 de plus : la tâche enregistrée contient la commande entière]</translation>
    </message>
    <message>
        <source>The job has changes that are not saved. Save them first?</source>
        <translation>La tâche a des modifications non enregistrées. Les enregistrer d’abord ?</translation>
    </message>
    <message>
        <source>New job</source>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <source>A new job</source>
        <translation>Une nouvelle tâche</translation>
    </message>
    <message>
        <source>A new job: work in the panel, then run the batch.</source>
        <translation>Une nouvelle tâche : travaillez dans le panneau, puis lancez le traitement par lots.</translation>
    </message>
    <message>
        <source>The job %1</source>
        <translation>La tâche %1</translation>
    </message>
    <message>
        <source>Opened the job %1</source>
        <translation>Tâche %1 ouverte</translation>
    </message>
    <message>
        <source>&amp;Clear the list</source>
        <comment>Recent jobs menu</comment>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>Close the open dialog first.</source>
        <translation>Fermez d’abord la boîte de dialogue ouverte.</translation>
    </message>
    <message>
        <source>No new panel could be made: %1</source>
        <translation>Aucun nouveau panneau n’a pu être créé : %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The job stopped at %1 when it ran again: %2. It now ends before that command.</source>
        <translation>La tâche s’est arrêtée à %1 lors de sa nouvelle exécution : %2. Elle se termine désormais avant cette commande.</translation>
    </message>
    <message>
        <source>undone:</source>
        <translation>annulé :</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Annulé : %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
</context>
<context>
    <name>DroppedFiles</name>
    <message>
        <source>%1 cannot be added: its name is not UTF-8, and the panel&apos;s texts would turn it into the name of another file; rename the file or its folder</source>
        <translation>%1 ne peut pas être ajouté : son nom n’est pas en UTF-8, et les textes du panneau en feraient le nom d’un autre fichier ; renommez le fichier ou son dossier</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: %2</source>
        <translation>%1 ne peut pas être ajouté : %2</translation>
    </message>
</context>
<context>
    <name>ParametersPane</name>
    <message>
        <source>Parameters file</source>
        <translation>Fichier de paramètres</translation>
    </message>
    <message>
        <source>Open the &amp;file</source>
        <translation>Ouvrir le &amp;fichier</translation>
    </message>
    <message>
        <source>The whole file: %1.</source>
        <translation>Le fichier entier : %1.</translation>
    </message>
    <message>
        <source>The first %1 of %2: open the file to see the rest.</source>
        <translation>Les premiers %1 sur %2 : ouvrez le fichier pour voir la suite.</translation>
    </message>
    <message>
        <source>Open the file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>No program of this desktop opened %1. Open it in a text editor of your choice.</source>
        <translation>Aucun programme de ce bureau n’a ouvert %1. Ouvrez-le dans l’éditeur de texte de votre choix.</translation>
    </message>
</context>
</TS>
