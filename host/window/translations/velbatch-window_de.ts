<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BatchWindow</name>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Parameters file</source>
        <translation>Parameterdatei</translation>
    </message>
    <message>
        <source>Batch window - velbatch</source>
        <translation>Stapelfenster - velbatch</translation>
    </message>
    <message>
        <source>Ready: work in the panel, then run the batch.</source>
        <translation>Bereit: Arbeiten Sie im Bedienfeld und führen Sie dann die Stapelverarbeitung aus.</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>A job script cannot hold this command, as %1: the job cannot be saved as it ran.</source>
        <translation>Ein Auftragsskript kann diesen Befehl nicht aufnehmen, da %1: Der Auftrag kann nicht so gespeichert werden, wie er ausgeführt wurde.</translation>
    </message>
    <message>
        <source>No parameters file was written: the status line and the output say why.</source>
        <translation>Es wurde keine Parameterdatei geschrieben; den Grund nennen die Statuszeile und die Ausgabe.</translation>
    </message>
    <message>
        <source>The parameters file went to standard output (--output -).</source>
        <translation>Die Parameterdatei wurde auf die Standardausgabe geschrieben (--output -).</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>The dropped folders hold no file that the file box&apos;s filter admits.</source>
        <translation>Die abgelegten Ordner enthalten keine Datei, die der Filter des Dateiauswahlfensters zulässt.</translation>
    </message>
    <message>
        <source>Open a job script</source>
        <translation>Auftragsskript öffnen</translation>
    </message>
    <message>
        <source>Job scripts (*.job);;All files (*)</source>
        <translation>Auftragsskripte (*.job);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save the job</source>
        <translation>Auftrag speichern</translation>
    </message>
    <message>
        <source>Job scripts (*.job)</source>
        <translation>Auftragsskripte (*.job)</translation>
    </message>
    <message>
        <source>The job could not be written to %1: %2. Choose a path in a directory that exists and that you may write to.</source>
        <translation>Der Auftrag konnte nicht in %1 geschrieben werden: %2. Wählen Sie einen Pfad in einem vorhandenen Verzeichnis, in das Sie schreiben dürfen.</translation>
    </message>
    <message>
        <source>Job saved as %1; replay it with: velbatch %1</source>
        <translation>Auftrag gespeichert als %1; erneut ausführen mit: velbatch %1</translation>
    </message>
    <message>
        <source>Files to add: %1, with those in the dropped folders that the file box&apos;s filter admits. Add them to the list?</source>
        <translation>Hinzuzufügende Dateien: %1, darunter die Dateien der abgelegten Ordner, die der Filter des Dateiauswahlfensters zulässt. Zur Liste hinzufügen?</translation>
    </message>
    <message>
        <source>The job cannot be saved as it ran, so nothing was written: commands a job script cannot hold: %1 (the first, as %2).</source>
        <translation>Der Auftrag kann nicht so gespeichert werden, wie er ausgeführt wurde; es wurde nichts geschrieben. Befehle, die ein Auftragsskript nicht aufnehmen kann: %1 (der erste, da %2).</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>&amp;Job</source>
        <comment>menu bar</comment>
        <translation>&amp;Auftrag</translation>
    </message>
    <message>
        <source>&amp;New job</source>
        <comment>Job menu</comment>
        <translation>&amp;Neuer Auftrag</translation>
    </message>
    <message>
        <source>&amp;Open a job script...</source>
        <comment>Job menu</comment>
        <translation>Auftragsskript ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Recen&amp;t jobs</source>
        <comment>Job menu</comment>
        <translation>&amp;Zuletzt verwendete Aufträge</translation>
    </message>
    <message>
        <source>&amp;Save the job...</source>
        <comment>Job menu</comment>
        <translation>Auftrag &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Run the batch</source>
        <comment>Job menu</comment>
        <translation>Stapelverarbeitung &amp;ausführen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>Job menu</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>menu bar</comment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>Edit menu</comment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>Edit menu</comment>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Left out, as they cannot be read or added:</source>
        <translation>Ausgelassen, da sie nicht gelesen oder hinzugefügt werden können:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>The dropped files cannot be added.</source>
        <translation>Die abgelegten Dateien können nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Files to add: %1. Add them to the list?</source>
        <translation>Hinzuzufügende Dateien: %1. Zur Liste hinzufügen?</translation>
    </message>
    <message>
        <source>The drop was cancelled: nothing was added.</source>
        <translation>Das Ablegen wurde abgebrochen: nichts wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>[… and %1 more: the saved job holds the whole command]</source>
        <translation>[… und %1 weitere: der gespeicherte Auftrag enthält den ganzen Befehl]</translation>
    </message>
    <message>
        <source>The job has changes that are not saved. Save them first?</source>
        <translation>Der Auftrag hat nicht gespeicherte Änderungen. Zuerst speichern?</translation>
    </message>
    <message>
        <source>New job</source>
        <translation>Neuer Auftrag</translation>
    </message>
    <message>
        <source>A new job</source>
        <translation>Ein neuer Auftrag</translation>
    </message>
    <message>
        <source>A new job: work in the panel, then run the batch.</source>
        <translation>Ein neuer Auftrag: im Bereich arbeiten, dann die Stapelverarbeitung ausführen.</translation>
    </message>
    <message>
        <source>The job %1</source>
        <translation>Der Auftrag %1</translation>
    </message>
    <message>
        <source>Opened the job %1</source>
        <translation>Auftrag %1 geöffnet</translation>
    </message>
    <message>
        <source>&amp;Clear the list</source>
        <comment>Recent jobs menu</comment>
        <translation>&amp;Liste leeren</translation>
    </message>
    <message>
        <source>Close the open dialog first.</source>
        <translation>Zuerst das offene Dialogfenster schließen.</translation>
    </message>
    <message>
        <source>No new panel could be made: %1</source>
        <translation>Es konnte kein neuer Bereich erstellt werden: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>The job stopped at %1 when it ran again: %2. It now ends before that command.</source>
        <translation>Der Auftrag hielt beim erneuten Ausführen bei %1 an: %2. Er endet jetzt vor diesem Befehl.</translation>
    </message>
    <message>
        <source>undone:</source>
        <translation>rückgängig gemacht:</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>DroppedFiles</name>
    <message>
        <source>%1 cannot be added: its name is not UTF-8, and the panel&apos;s texts would turn it into the name of another file; rename the file or its folder</source>
        <translation>%1 kann nicht hinzugefügt werden: Sein Name ist kein UTF-8, und die Texte des Bereichs würden ihn zum Namen einer anderen Datei machen; die Datei oder ihren Ordner umbenennen</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: %2</source>
        <translation>%1 kann nicht hinzugefügt werden: %2</translation>
    </message>
</context>
<context>
    <name>ParametersPane</name>
    <message>
        <source>Parameters file</source>
        <translation>Parameterdatei</translation>
    </message>
    <message>
        <source>Open the &amp;file</source>
        <translation>&amp;Datei öffnen</translation>
    </message>
    <message>
        <source>The whole file: %1.</source>
        <translation>Die ganze Datei: %1.</translation>
    </message>
    <message>
        <source>The first %1 of %2: open the file to see the rest.</source>
        <translation>Die ersten %1 von %2: die Datei öffnen, um den Rest zu sehen.</translation>
    </message>
    <message>
        <source>Open the file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>No program of this desktop opened %1. Open it in a text editor of your choice.</source>
        <translation>Kein Programm dieses Desktops hat %1 geöffnet. Die Datei in einem Texteditor Ihrer Wahl öffnen.</translation>
    </message>
</context>
</TS>
