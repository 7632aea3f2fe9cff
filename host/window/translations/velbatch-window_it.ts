<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>BatchWindow</name>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Parameters file</source>
        <translation>File dei parametri</translation>
    </message>
    <message>
        <source>Batch window - velbatch</source>
        <translation>Finestra batch - velbatch</translation>
    </message>
    <message>
        <source>Ready: work in the panel, then run the batch.</source>
        <translation>Pronto: preparare il lavoro nel pannello, quindi avviare l&apos;elaborazione batch.</translation>
    </message>
    <message>
        <source>&amp;Job</source>
        <translation>&amp;Lavoro</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Lavoro</translation>
    </message>
    <message>
        <source>&amp;Run the batch</source>
        <translation>&amp;Avvia elaborazione batch</translation>
    </message>
    <message>
        <source>&amp;Open a job script...</source>
        <translation>Apri &amp;script di lavoro...</translation>
    </message>
    <message>
        <source>&amp;Save the job...</source>
        <translation>&amp;Salva lavoro...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>A job script cannot hold this command, as %1: the job cannot be saved as it ran.</source>
        <translation>Uno script di lavoro non può contenere questo comando, perché %1: il lavoro non può essere salvato così come è stato eseguito.</translation>
    </message>
    <message>
        <source>No parameters file was written: the status line and the output say why.</source>
        <translation>Nessun file dei parametri è stato scritto: la barra di stato e l&apos;output ne indicano il motivo.</translation>
    </message>
    <message>
        <source>The parameters file went to standard output (--output -).</source>
        <translation>Il file dei parametri è stato scritto sullo standard output (--output -).</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>The dropped folders hold no file that the file box&apos;s filter admits.</source>
        <translation>Le cartelle rilasciate non contengono alcun file ammesso dal filtro della finestra di selezione file.</translation>
    </message>
    <message>
        <source>Open a job script</source>
        <translation>Apri script di lavoro</translation>
    </message>
    <message>
        <source>Job scripts (*.job);;All files (*)</source>
        <translation>Script di lavoro (*.job);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save the job</source>
        <translation>Salva lavoro</translation>
    </message>
    <message>
        <source>Job scripts (*.job)</source>
        <translation>Script di lavoro (*.job)</translation>
    </message>
    <message>
        <source>The job could not be written to %1: %2. Choose a path in a directory that exists and that you may write to.</source>
        <translation>Impossibile scrivere il lavoro in %1: %2. Scegliere un percorso in una directory esistente in cui si dispone dei permessi di scrittura.</translation>
    </message>
    <message>
        <source>Job saved as %1; replay it with: velbatch %1</source>
        <translation>Lavoro salvato come %1; per rieseguirlo: velbatch %1</translation>
    </message>
    <message>
        <source>Files to add: %1, with those in the dropped folders that the file box&apos;s filter admits. Add them to the list?</source>
        <translation>File da aggiungere: %1, compresi quelli delle cartelle rilasciate ammessi dal filtro della finestra di selezione file. Aggiungerli all&apos;elenco?</translation>
    </message>
    <message>
        <source>The job cannot be saved as it ran, so nothing was written: commands a job script cannot hold: %1 (the first, as %2).</source>
        <translation>Il lavoro non può essere salvato così come è stato eseguito; non è stato scritto nulla. Comandi che uno script di lavoro non può contenere: %1 (il primo, perché %2).</translation>
    </message>
</context>
</TS>
