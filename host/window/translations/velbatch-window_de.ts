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
        <source>&amp;Job</source>
        <translation>&amp;Auftrag</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>&amp;Run the batch</source>
        <translation>Stapelverarbeitung &amp;ausführen</translation>
    </message>
    <message>
        <source>&amp;Open a job script...</source>
        <translation>Auftragsskript ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save the job...</source>
        <translation>Auftrag &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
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
</context>
</TS>
