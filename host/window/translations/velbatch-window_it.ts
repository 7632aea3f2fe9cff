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
        <source>Job</source>
        <translation>Lavoro</translation>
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
    <message>
        <source>Status line</source>
        <translation>Barra di stato</translation>
    </message>
    <message>
        <source>&amp;Job</source>
        <comment>menu bar</comment>
        <translation>&amp;Lavoro</translation>
    </message>
    <message>
        <source>&amp;New job</source>
        <comment>Job menu</comment>
        <translation>&amp;Nuovo lavoro</translation>
    </message>
    <message>
        <source>&amp;Open a job script...</source>
        <comment>Job menu</comment>
        <translation>&amp;Apri script di lavoro...</translation>
    </message>
    <message>
        <source>Recen&amp;t jobs</source>
        <comment>Job menu</comment>
        <translation>Lavori &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Save the job...</source>
        <comment>Job menu</comment>
        <translation>&amp;Salva lavoro...</translation>
    </message>
    <message>
        <source>&amp;Run the batch</source>
        <comment>Job menu</comment>
        <translation>Avvia &amp;elaborazione batch</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>Job menu</comment>
        <translation>Es&amp;ci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>menu bar</comment>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>Edit menu</comment>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>Edit menu</comment>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Left out, as they cannot be read or added:</source>
        <translation>Esclusi, perché non possono essere letti o aggiunti:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>The dropped files cannot be added.</source>
        <translation>I file rilasciati non possono essere aggiunti.</translation>
    </message>
    <message>
        <source>Files to add: %1. Add them to the list?</source>
        <translation>File da aggiungere: %1. Aggiungerli all’elenco?</translation>
    </message>
    <message>
        <source>The drop was cancelled: nothing was added.</source>
        <translation>Il rilascio è stato annullato: non è stato aggiunto nulla.</translation>
    </message>
    <message>
        <source>[… and %1 more: the saved job holds the whole command]</source>
        <translation>[… e altri %1: il lavoro salvato contiene l’intero comando]</translation>
    </message>
    <message>
        <source>The job has changes that are not saved. Save them first?</source>
        <translation>Il lavoro ha modifiche non salvate. Salvarle prima?</translation>
    </message>
    <message>
        <source>New job</source>
        <translation>Nuovo lavoro</translation>
    </message>
    <message>
        <source>A new job</source>
        <translation>Un nuovo lavoro</translation>
    </message>
    <message>
        <source>A new job: work in the panel, then run the batch.</source>
        <translation>Un nuovo lavoro: preparare il lavoro nel pannello, quindi avviare l’elaborazione batch.</translation>
    </message>
    <message>
        <source>The job %1</source>
        <translation>Il lavoro %1</translation>
    </message>
    <message>
        <source>Opened the job %1</source>
        <translation>Lavoro %1 aperto</translation>
    </message>
    <message>
        <source>&amp;Clear the list</source>
        <comment>Recent jobs menu</comment>
        <translation>&amp;Svuota l’elenco</translation>
    </message>
    <message>
        <source>Close the open dialog first.</source>
        <translation>Chiudere prima la finestra di dialogo aperta.</translation>
    </message>
    <message>
        <source>No new panel could be made: %1</source>
        <translation>Impossibile creare un nuovo pannello: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The job stopped at %1 when it ran again: %2. It now ends before that command.</source>
        <translation>Il lavoro si è fermato a %1 durante la nuova esecuzione: %2. Ora termina prima di quel comando.</translation>
    </message>
    <message>
        <source>undone:</source>
        <translation>annullato:</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Annullato: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>DroppedFiles</name>
    <message>
        <source>%1 cannot be added: its name is not UTF-8, and the panel&apos;s texts would turn it into the name of another file; rename the file or its folder</source>
        <translation>Impossibile aggiungere %1: il suo nome non è UTF-8 e i testi del pannello lo trasformerebbero nel nome di un altro file; rinominare il file o la sua cartella</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: %2</source>
        <translation>Impossibile aggiungere %1: %2</translation>
    </message>
</context>
<context>
    <name>ParametersPane</name>
    <message>
        <source>Parameters file</source>
        <translation>File dei parametri</translation>
    </message>
    <message>
        <source>Open the &amp;file</source>
        <translation>Apri il &amp;file</translation>
    </message>
    <message>
        <source>The whole file: %1.</source>
        <translation>L’intero file: %1.</translation>
    </message>
    <message>
        <source>The first %1 of %2: open the file to see the rest.</source>
        <translation>I primi %1 di %2: aprire il file per vedere il resto.</translation>
    </message>
    <message>
        <source>Open the file</source>
        <translation>Apri il file</translation>
    </message>
    <message>
        <source>No program of this desktop opened %1. Open it in a text editor of your choice.</source>
        <translation>Nessun programma di questo desktop ha aperto %1. Aprirlo in un editor di testo a scelta.</translation>
    </message>
</context>
</TS>
