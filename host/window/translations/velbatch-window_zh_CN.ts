<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>BatchWindow</name>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Parameters file</source>
        <translation>参数文件</translation>
    </message>
    <message>
        <source>Batch window - velbatch</source>
        <translation>批处理窗口 - velbatch</translation>
    </message>
    <message>
        <source>Ready: work in the panel, then run the batch.</source>
        <translation>就绪：在面板中完成设置，然后运行批处理。</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>作业</translation>
    </message>
    <message>
        <source>A job script cannot hold this command, as %1: the job cannot be saved as it ran.</source>
        <translation>作业脚本无法容纳此命令，因为 %1：无法按运行时的样子保存作业。</translation>
    </message>
    <message>
        <source>No parameters file was written: the status line and the output say why.</source>
        <translation>未写入参数文件：原因见状态栏和输出。</translation>
    </message>
    <message>
        <source>The parameters file went to standard output (--output -).</source>
        <translation>参数文件已写入标准输出（--output -）。</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>The dropped folders hold no file that the file box&apos;s filter admits.</source>
        <translation>拖放的文件夹中没有符合文件选择框筛选器的文件。</translation>
    </message>
    <message>
        <source>Open a job script</source>
        <translation>打开作业脚本</translation>
    </message>
    <message>
        <source>Job scripts (*.job);;All files (*)</source>
        <translation>作业脚本 (*.job);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Save the job</source>
        <translation>保存作业</translation>
    </message>
    <message>
        <source>Job scripts (*.job)</source>
        <translation>作业脚本 (*.job)</translation>
    </message>
    <message>
        <source>The job could not be written to %1: %2. Choose a path in a directory that exists and that you may write to.</source>
        <translation>无法将作业写入 %1：%2。请选择一个已存在且您有写入权限的目录中的路径。</translation>
    </message>
    <message>
        <source>Job saved as %1; replay it with: velbatch %1</source>
        <translation>作业已保存为 %1；重新运行：velbatch %1</translation>
    </message>
    <message>
        <source>Files to add: %1, with those in the dropped folders that the file box&apos;s filter admits. Add them to the list?</source>
        <translation>要添加的文件：%1 个（包括拖放的文件夹中符合文件选择框筛选器的文件）。是否添加到列表？</translation>
    </message>
    <message>
        <source>The job cannot be saved as it ran, so nothing was written: commands a job script cannot hold: %1 (the first, as %2).</source>
        <translation>无法按运行时的样子保存作业，因此未写入任何内容。作业脚本无法容纳的命令：%1 条（第一条，因为 %2）。</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>状态行</translation>
    </message>
    <message>
        <source>&amp;Job</source>
        <comment>menu bar</comment>
        <translation>作业(&amp;J)</translation>
    </message>
    <message>
        <source>&amp;New job</source>
        <comment>Job menu</comment>
        <translation>新建作业(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open a job script...</source>
        <comment>Job menu</comment>
        <translation>打开作业脚本(&amp;O)...</translation>
    </message>
    <message>
        <source>Recen&amp;t jobs</source>
        <comment>Job menu</comment>
        <translation>最近的作业(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Save the job...</source>
        <comment>Job menu</comment>
        <translation>保存作业(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Run the batch</source>
        <comment>Job menu</comment>
        <translation>运行批处理(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>Job menu</comment>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>menu bar</comment>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>Edit menu</comment>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>Edit menu</comment>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Left out, as they cannot be read or added:</source>
        <translation>以下内容无法读取或添加，已略过：</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>另有 %1 项</translation>
    </message>
    <message>
        <source>The dropped files cannot be added.</source>
        <translation>无法添加拖放的文件。</translation>
    </message>
    <message>
        <source>Files to add: %1. Add them to the list?</source>
        <translation>要添加的文件：%1。是否将其添加到列表？</translation>
    </message>
    <message>
        <source>The drop was cancelled: nothing was added.</source>
        <translation>拖放已取消：未添加任何内容。</translation>
    </message>
    <message>
        <source>[… and %1 more: the saved job holds the whole command]</source>
        <translation>[… 另有 %1 个：保存的作业包含完整命令]</translation>
    </message>
    <message>
        <source>The job has changes that are not saved. Save them first?</source>
        <translation>作业有未保存的更改。是否先保存？</translation>
    </message>
    <message>
        <source>New job</source>
        <translation>新建作业</translation>
    </message>
    <message>
        <source>A new job</source>
        <translation>新作业</translation>
    </message>
    <message>
        <source>A new job: work in the panel, then run the batch.</source>
        <translation>新作业：在面板中操作，然后运行批处理。</translation>
    </message>
    <message>
        <source>The job %1</source>
        <translation>作业 %1</translation>
    </message>
    <message>
        <source>Opened the job %1</source>
        <translation>已打开作业 %1</translation>
    </message>
    <message>
        <source>&amp;Clear the list</source>
        <comment>Recent jobs menu</comment>
        <translation>清除列表(&amp;C)</translation>
    </message>
    <message>
        <source>Close the open dialog first.</source>
        <translation>请先关闭打开的对话框。</translation>
    </message>
    <message>
        <source>No new panel could be made: %1</source>
        <translation>无法创建新面板：%1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>The job stopped at %1 when it ran again: %2. It now ends before that command.</source>
        <translation>作业重新运行时在 %1 处停止：%2。作业现在在该命令之前结束。</translation>
    </message>
    <message>
        <source>undone:</source>
        <translation>已撤销：</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>已撤销：%1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
</context>
<context>
    <name>DroppedFiles</name>
    <message>
        <source>%1 cannot be added: its name is not UTF-8, and the panel&apos;s texts would turn it into the name of another file; rename the file or its folder</source>
        <translation>无法添加 %1：其名称不是 UTF-8，面板的文本会把它变成另一个文件的名称；请重命名该文件或其文件夹</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 cannot be added: %2</source>
        <translation>无法添加 %1：%2</translation>
    </message>
</context>
<context>
    <name>ParametersPane</name>
    <message>
        <source>Parameters file</source>
        <translation>参数文件</translation>
    </message>
    <message>
        <source>Open the &amp;file</source>
        <translation>打开文件(&amp;F)</translation>
    </message>
    <message>
        <source>The whole file: %1.</source>
        <translation>整个文件：%1。</translation>
    </message>
    <message>
        <source>The first %1 of %2: open the file to see the rest.</source>
        <translation>%2 中的前 %1：打开文件以查看其余部分。</translation>
    </message>
    <message>
        <source>Open the file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>No program of this desktop opened %1. Open it in a text editor of your choice.</source>
        <translation>此桌面上没有程序打开 %1。请用您选择的文本编辑器打开它。</translation>
    </message>
</context>
</TS>
