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
        <source>&amp;Job</source>
        <translation>&amp;Tâche</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>&amp;Run the batch</source>
        <translation>&amp;Lancer le traitement par lots</translation>
    </message>
    <message>
        <source>&amp;Open a job script...</source>
        <translation>&amp;Ouvrir un script de tâche...</translation>
    </message>
    <message>
        <source>&amp;Save the job...</source>
        <translation>&amp;Enregistrer la tâche...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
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
</context>
</TS>
