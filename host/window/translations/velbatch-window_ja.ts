<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>BatchWindow</name>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Parameters file</source>
        <translation>パラメーター ファイル</translation>
    </message>
    <message>
        <source>Batch window - velbatch</source>
        <translation>バッチ ウィンドウ - velbatch</translation>
    </message>
    <message>
        <source>Ready: work in the panel, then run the batch.</source>
        <translation>準備完了: パネルで作業してから、バッチを実行してください。</translation>
    </message>
    <message>
        <source>&amp;Job</source>
        <translation>ジョブ(&amp;J)</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>ジョブ</translation>
    </message>
    <message>
        <source>&amp;Run the batch</source>
        <translation>バッチを実行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Open a job script...</source>
        <translation>ジョブ スクリプトを開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save the job...</source>
        <translation>ジョブを保存(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>A job script cannot hold this command, as %1: the job cannot be saved as it ran.</source>
        <translation>%1 ため、このコマンドはジョブ スクリプトに書けません。実行したとおりにジョブを保存することはできません。</translation>
    </message>
    <message>
        <source>No parameters file was written: the status line and the output say why.</source>
        <translation>パラメーター ファイルは書き込まれませんでした。理由はステータス バーと出力に表示されています。</translation>
    </message>
    <message>
        <source>The parameters file went to standard output (--output -).</source>
        <translation>パラメーター ファイルは標準出力に書き込まれました (--output -)。</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>ファイルの追加</translation>
    </message>
    <message>
        <source>The dropped folders hold no file that the file box&apos;s filter admits.</source>
        <translation>ドロップしたフォルダーには、ファイル選択ボックスのフィルターに合うファイルがありません。</translation>
    </message>
    <message>
        <source>Open a job script</source>
        <translation>ジョブ スクリプトを開く</translation>
    </message>
    <message>
        <source>Job scripts (*.job);;All files (*)</source>
        <translation>ジョブ スクリプト (*.job);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Save the job</source>
        <translation>ジョブの保存</translation>
    </message>
    <message>
        <source>Job scripts (*.job)</source>
        <translation>ジョブ スクリプト (*.job)</translation>
    </message>
    <message>
        <source>The job could not be written to %1: %2. Choose a path in a directory that exists and that you may write to.</source>
        <translation>ジョブを %1 に書き込めませんでした: %2。存在していて書き込み権限のあるディレクトリ内のパスを選んでください。</translation>
    </message>
    <message>
        <source>Job saved as %1; replay it with: velbatch %1</source>
        <translation>ジョブを %1 に保存しました。再実行するには: velbatch %1</translation>
    </message>
    <message>
        <source>Files to add: %1, with those in the dropped folders that the file box&apos;s filter admits. Add them to the list?</source>
        <translation>追加するファイル: %1 個 (ドロップしたフォルダー内で、ファイル選択ボックスのフィルターに合うファイルを含む)。一覧に追加しますか?</translation>
    </message>
    <message>
        <source>The job cannot be saved as it ran, so nothing was written: commands a job script cannot hold: %1 (the first, as %2).</source>
        <translation>実行したとおりにジョブを保存できないため、何も書き込まれませんでした。ジョブ スクリプトに書けないコマンド: %1 個 (最初のコマンドは %2 ため)。</translation>
    </message>
</context>
</TS>
